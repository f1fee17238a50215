#pragma once
// The real Qt widgets of the windows, placed at their written pixel bounds. Check boxes, memos
// and push buttons take the keyboard focus, by a click or as the first of their window when it
// is shown; the rest never do. Bounds are (left, top, width, height) in the parent's client
// coordinates; texts are UTF-8. A widget without setFont uses the window's.

#include "platform/font.h"

#include <QRect>

#include <string>

class QCheckBox;
class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Face, height, style and colour of a widget's text.
void setWidgetFont(QWidget* widget, const Font& font);

QLabel* makeLabel(QWidget* parent, const QRect& bounds, const std::string& caption);
// A sunken text box that keeps its size; centred or left-aligned text.
QLabel* makeStaticText(QWidget* parent, const QRect& bounds, const std::string& caption,
                       bool centred = false);
QCheckBox* makeCheckBox(QWidget* parent, const QRect& bounds, const std::string& caption);
// A flat push button; connect to QPushButton::clicked for its click.
QPushButton* makeSpeedButton(QWidget* parent, const QRect& bounds, const std::string& caption);
// A push button that Space or Enter clicks while it has the focus.
QPushButton* makeBitButton(QWidget* parent, const QRect& bounds, const std::string& caption);
// Multi-line and editable, vertical scroll bar always shown.
QPlainTextEdit* makeMemo(QWidget* parent, const QRect& bounds);
// A picture at its own size, its top left at (left, top); white shows the parent through when
// transparent is set.
QLabel* makePicture(QWidget* parent, int left, int top, const QImage& picture, bool transparent);
