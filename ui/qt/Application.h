// The application object: title, decimal separator, error display.
#pragma once

#include "numtext/DecimalSeparator.h"

#include <QApplication>

#include <functional>

class Exception;

class TApplication : public QApplication
{
    Q_OBJECT
public:
    // Where the decimal separator is read from; the system locale unless a
    // test supplies its own.
    using DecimalPointSource = std::function<QString()>;

    TApplication(int& argc, char** argv);

    static TApplication* instance();

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    numtext::DecimalSeparator decimalSeparator() const { return m_separator; }
    void setDecimalPointSource(DecimalPointSource source);
    // Re-reads the separator, as after a change of the regional settings.
    void readDecimalSeparator();

    // The error display. HandleException is called by the dispatch that
    // caught the error, with the control whose message was dispatched.
    void HandleException(QObject* sender, const Exception& e);
    void ShowException(const Exception& e);

    bool notify(QObject* receiver, QEvent* e) override;

protected:
    bool event(QEvent* e) override;

private:
    QString m_title;
    numtext::DecimalSeparator m_separator;
    DecimalPointSource m_decimalPoint;
};

enum class StopBoxPlacement { Normal, InFront };

// A modal message box for the whole application: stop icon, one OK button,
// on the monitor of the active window. Returns when the user has closed it,
// with the active window and its focused control as they were.
void showStopBox(const QString& caption, const QString& text,
                 StopBoxPlacement placement = StopBoxPlacement::Normal);

// Runs one event handler and hands any error to the error display, so that
// no C++ exception unwinds through Qt's frames.
void dispatch(QObject* sender, const std::function<void()>& handler);
