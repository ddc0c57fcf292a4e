// The window and control classes the main window is built from: Qt widgets
// with the behaviour a classic fixed-layout dialog window has. Positions and
// sizes are given in design pixels (96 dpi, a window font 13 pixels high) and
// scaled to the font the system actually provides.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TForm : public QWidget
{
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Sets the window font; the design scale follows from its text height.
    void setDesignFont(const QFont& font);
    // The client area, in design pixels; the window cannot be resized.
    void setDesignClientSize(int width, int height);
    void setDesignGeometry(QWidget* control, int left, int top, int width, int height);
    // Labels size themselves to their caption; only the position is designed.
    void setDesignPosition(QWidget* control, int left, int top);
    int scaled(int designPixels) const;

    // A character key that no control takes goes to the buttons' accelerators.
    bool pressAccelerator(QChar key);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    double m_scale = 1.0;
    bool m_activated = false;
};

class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(const QString& caption, QWidget* parent);
};

// Selects its whole text when the focus comes from the keyboard; a mouse
// click only places the caret.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(const QString& text, QWidget* parent);
};

// Enter and Space press a focused button, the arrow keys move the focus on,
// and character keys go to the accelerators of the window.
class TButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A button of kind close: caption, glyph and a click that closes the window.
class TBitBtn : public TButton
{
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent);
};
