#include "ui/qt/Controls.h"

#include "resources/GermanStrings.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Resources.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>

#include <cmath>
#include <limits>

namespace {

// The text height of the window font at the design resolution.
constexpr double designTextHeight = 13.0;

QChar mnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1];
            ++i;
        }
    }
    return {};
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Window managers usually own Alt+F4; where none does, the window still closes.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void TForm::setDesignFont(const QFont& font)
{
    setFont(font);
    m_scale = QFontMetrics(font).height() / designTextHeight;
}

int TForm::scaled(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_scale));
}

void TForm::setDesignClientSize(int width, int height)
{
    setFixedSize(scaled(width), scaled(height));
}

void TForm::setDesignGeometry(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(scaled(left), scaled(top), scaled(width), scaled(height));
}

void TForm::setDesignPosition(QWidget* control, int left, int top)
{
    control->adjustSize();
    control->move(scaled(left), scaled(top));
}

bool TForm::pressAccelerator(QChar key)
{
    const QChar wanted = key.toLower();
    for (TButton* button : findChildren<TButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            mnemonicOf(button->text()).toLower() == wanted) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TForm::event(QEvent* e)
{
    // On its first activation the window gives the focus to the first control
    // in tab order, as if tabbed to, so that its text is selected.
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        QWidget* w = nextInFocusChain();
        while (w != this &&
               !((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)))
            w = w->nextInFocusChain();
        if (w != this)
            w->setFocus(Qt::TabFocusReason);
    }
    return QWidget::event(e);
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // Accelerators ignore case: Alt with Shift presses the button too. (Plain
    // Alt+letter is Qt's own mnemonic shortcut and never gets here.)
    const bool alt = (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier);
    if (alt && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z &&
        pressAccelerator(QChar(u'a' + (e->key() - Qt::Key_A)))) {
        return;
    }
    QWidget::keyPressEvent(e);
}

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true); // opaque on the window's colour
}

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    // QLineEdit already selects all on Tab, Backtab and shortcut focus, and
    // only places the caret on a mouse click. The fields have no length limit
    // of their own; Qt's default is 32767.
    setMaxLength(std::numeric_limits<int>::max());
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Not a default button: Enter in another control presses nothing.
    setAutoDefault(false);
}

bool TButton::event(QEvent* e)
{
    // Qt animates an accelerator's click and delivers it a moment later; the
    // button is pressed at once instead, as by a click.
    if (e->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(e);
}

void TButton::keyPressEvent(QKeyEvent* e)
{
    const bool plain =
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && !e->isAutoRepeat()) {
            click();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    default:
        break;
    }
    if (plain && !e->text().isEmpty() && e->text()[0].isPrint() && e->key() != Qt::Key_Space) {
        if (auto* form = qobject_cast<TForm*>(window());
            form && form->pressAccelerator(e->text()[0]))
            return;
    }
    QPushButton::keyPressEvent(e);
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(qtText(strings::CloseButtonCaption.text), parent)
{
    setIcon(closeGlyph());
    setIconSize(QSize(18, 18));
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}
