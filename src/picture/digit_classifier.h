#pragma once
// Which digit a shape is: the nearest of the digits the trainer drew from the installed fonts
// at build time, with how far the best digit stands ahead of the next.

#include "picture/digit_shape.h"

#include <cstdint>
#include <span>

struct DigitSample
{
    std::uint8_t digit; // 1..9
    DigitShape shape;
};

// The samples the build trained (digit_samples.cpp, written by train_digits).
std::span<const DigitSample> trainedDigits();

struct DigitGuess
{
    int digit = 0;         // 1..9
    double confidence = 0; // 0..1: 0 when another digit is as near, 1 when far nearer
};

DigitGuess classifyDigit(const DigitShape& shape,
                         std::span<const DigitSample> samples = trainedDigits());
