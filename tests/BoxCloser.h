// Test helpers for the message boxes of the window program.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// A click as the window system delivers it, so that a modal box can block it.
inline void clickThroughWindow(QWidget* target)
{
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
}

struct BoxSeen
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool applicationModal = false;
    bool mainWindowBlocked = false;
};

// Closes every message box that opens and remembers what it showed.
class BoxCloser : public QObject
{
public:
    // probe, if given: a button of the main window, clicked while each box
    // is open; the click must not get through.
    explicit BoxCloser(QPushButton* probe = nullptr) : m_probe(probe)
    {
        if (probe)
            connect(probe, &QPushButton::clicked, this, [this] { ++m_probeClicks; });
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(0);
    }
    QList<BoxSeen> seen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        BoxSeen s;
        s.caption = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text().remove(u'&');
        s.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (m_probe) {
            const int before = m_probeClicks;
            clickThroughWindow(m_probe);
            s.mainWindowBlocked = m_probeClicks == before;
        }
        seen << s;
        box->button(QMessageBox::Ok)->click();
    }
    QPushButton* m_probe;
    int m_probeClicks = 0;
    QTimer m_timer;
};
