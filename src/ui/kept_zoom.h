#pragma once
// The size a user gave a window, kept in the settings and given back at the next start.

#include <string>

class Form;

// Shows `form` at the factor kept under `name`, if any, and keeps each factor the user chooses.
void keepZoom(Form& form, const std::string& name);
