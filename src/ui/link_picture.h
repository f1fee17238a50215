#pragma once
// A picture that leads somewhere when clicked: hand-point cursor, tool tip, click handler.

#include "platform/pixel_label.h"

#include <functional>
#include <string>

class QImage;

class LinkPicture final : public PixelLabel
{
public:
    // At its own size with its top left at (left, top); the picture's alpha shows the window.
    LinkPicture(QWidget* parent, int left, int top, const QImage& picture, const std::string& hint);

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
