#include "ui/qt/Application.h"

#include "errors/Exception.h"
#include "ui/qt/QtText.h"

#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace {

QString systemDecimalPoint()
{
    return QLocale::system().decimalPoint();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_decimalPoint(systemDecimalPoint)
{
    readDecimalSeparator();
}

TApplication* TApplication::instance()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::setDecimalPointSource(DecimalPointSource source)
{
    m_decimalPoint = std::move(source);
    readDecimalSeparator();
}

void TApplication::readDecimalSeparator()
{
    m_separator = numtext::DecimalSeparator::fromLocaleText(m_decimalPoint().toStdString());
}

bool TApplication::event(QEvent* e)
{
    // The new separator is in force before anything else reacts to the change.
    if (e->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    return QApplication::event(e);
}

void TApplication::HandleException(QObject* /*sender*/, const Exception& e)
{
    // A control that holds the mouse lets go, so that a button held down
    // springs back before the box takes over.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ShowException(e);
}

void TApplication::ShowException(const Exception& e)
{
    showStopBox(m_title, qtText(errorDisplayText(e.message())));
}

bool TApplication::notify(QObject* receiver, QEvent* e)
{
    // The last line of defence: handlers catch their own errors in dispatch().
    // An event whose handling failed counts as handled.
    bool result = true;
    dispatch(receiver, [&] { result = QApplication::notify(receiver, e); });
    return result;
}

void showStopBox(const QString& caption, const QString& text, StopBoxPlacement placement)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, active);
    box.setWindowModality(Qt::ApplicationModal);
    if (placement == StopBoxPlacement::InFront) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void dispatch(QObject* sender, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        TApplication::instance()->HandleException(sender, e);
    } catch (const std::exception& e) {
        TApplication::instance()->HandleException(sender, Exception(e.what()));
    }
}
