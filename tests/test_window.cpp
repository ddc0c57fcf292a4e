// The real main window, driven with key presses and clicks through the
// window system interface.
#include "arith/FloatingPointEnvironment.h"
#include "tests/BoxCloser.h"
#include "tests/WindowTestMain.h"
#include "ui/qt/Application.h"
#include "ui/qt/Unit1.h"

#include <QFileInfo>
#include <QtTest>

#include <limits>
#include <memory>

class TestWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(key), mods);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

private slots:
    void init()
    {
        TApplication::instance()->setDecimalPointSource([] { return QStringLiteral(","); });
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Spulen und Schwingkreisberechnung"));
        QCOMPARE(focus(), form->EdDurchm);
        QCOMPARE(form->EdDurchm->selectedText(), QStringLiteral("16"));
        QCOMPARE(form->EdLaenge->text(), QStringLiteral("35"));
        QCOMPARE(form->EdWindung->text(), QStringLiteral("70"));
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
        QCOMPARE(form->EdInduktiv->text(), QStringLiteral("35,84"));
        QCOMPARE(form->EdKapaz->text(), QStringLiteral("5"));
        QCOMPARE(form->EdFrequenz->text(), QString());
        QVERIFY(form->EdIndukt->isReadOnly());
        QCOMPARE(form->EdDurchm->maxLength(), std::numeric_limits<int>::max());
        QVERIFY(form->EdFrequenz->isReadOnly());
        QCOMPARE(form->BitBtn1->text(), QStringLiteral("S&chließen"));
        QVERIFY(!form->BitBtn1->icon().isNull());
        QVERIFY(!form->windowIcon().isNull());
        QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->EdDurchm->accessibleName(),
                 QStringLiteral("mittlerer Spulendurchmesser mm"));
        QCOMPARE(form->EdIndukt->accessibleName(),
                 QStringLiteral("Ergibt eine Induktivität von: µH"));
        QCOMPARE(form->EdFrequenz->accessibleName(),
                 QStringLiteral("Ergibt eine Frequenz von: kHz"));
        for (QWidget* w : form->findChildren<QWidget*>())
            QVERIFY2(form->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    void tabOrderWrapsBothWays()
    {
        const QList<QWidget*> order{form->EdDurchm, form->EdLaenge,   form->EdWindung,
                                    form->EdIndukt, form->Button1,    form->EdInduktiv,
                                    form->EdKapaz,  form->EdFrequenz, form->Button2,
                                    form->BitBtn1,  form->EdDurchm};
        for (int i = 1; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            QCOMPARE(focus(), order[i]);
        }
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus(), form->BitBtn1);
        press(Qt::Key_Tab);
        QCOMPARE(focus(), form->EdDurchm);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focus(), form->EdDurchm);
        press(Qt::Key_Tab, Qt::AltModifier);
        QCOMPARE(focus(), form->EdDurchm);
    }

    void keyboardFocusSelectsMouseClickPlacesCaret()
    {
        press(Qt::Key_Tab);
        QCOMPARE(form->EdLaenge->selectedText(), QStringLiteral("35"));
        QTest::mouseClick(form->EdWindung, Qt::LeftButton, {}, QPoint(4, 5));
        QCOMPARE(focus(), form->EdWindung);
        QCOMPARE(form->EdWindung->selectedText(), QString());
    }

    void arrowKeysMoveBetweenButtonsNotInFields()
    {
        form->Button1->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Right);
        QCOMPARE(focus(), form->EdInduktiv);
        form->Button1->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Up);
        QCOMPARE(focus(), form->EdIndukt);
        form->BitBtn1->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Down);
        QCOMPARE(focus(), form->EdDurchm);
        press(Qt::Key_Right);
        QCOMPARE(focus(), form->EdDurchm);
        QCOMPARE(form->EdDurchm->cursorPosition(), 2);
    }

    void enterAndSpacePressTheFocusedButton()
    {
        form->EdDurchm->setText("30");
        form->EdLaenge->setText("40");
        form->EdWindung->setText("25");
        form->EdDurchm->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
        QVERIFY(form->isVisible());

        form->Button1->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("14,0625"));

        form->EdIndukt->setText("x");
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("14,0625"));

        form->Button2->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Space);
        QCOMPARE(form->EdFrequenz->text(), QStringLiteral("11889,158"));
        press(Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    void mouseClickCalculatesAndTakesFocus()
    {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(form->EdFrequenz->text(), QStringLiteral("11889,158"));
        QCOMPARE(focus(), form->Button2);
    }

    void cKeyTypesInFieldsAndClosesFromButtons()
    {
        form->EdDurchm->setFocus(Qt::OtherFocusReason);
        form->EdDurchm->end(false);
        press(Qt::Key_C);
        QCOMPARE(form->EdDurchm->text(), QStringLiteral("16c"));
        form->EdIndukt->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_C);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
        QVERIFY(form->isVisible());

        for (Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            form->show();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            form->Button1->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_C, mods);
            QVERIFY(!form->isVisible());
        }
    }

    void everyClosePathClosesTheWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("button click") << "click";
        QTest::newRow("Alt+c in a field") << "altc";
        QTest::newRow("Alt+c in a read-only field") << "altc-readonly";
        QTest::newRow("Alt+C on a button") << "altc-button";
        QTest::newRow("Space on close button") << "space";
        QTest::newRow("Alt+F4") << "altf4";
        QTest::newRow("close box") << "closebox";
    }
    void everyClosePathClosesTheWindow()
    {
        QFETCH(QString, path);
        if (path == "click") {
            clickThroughWindow(form->BitBtn1);
        } else if (path == "altc") {
            press(Qt::Key_C, Qt::AltModifier);
        } else if (path == "altc-readonly") {
            form->EdFrequenz->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_C, Qt::AltModifier);
        } else if (path == "altc-button") {
            form->Button2->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
        } else if (path == "space") {
            form->BitBtn1->setFocus(Qt::OtherFocusReason);
            press(Qt::Key_Space);
        } else if (path == "altf4") {
            press(Qt::Key_F4, Qt::AltModifier);
        } else {
            form->close();
        }
        QVERIFY(!form->isVisible());
    }

    void errorBoxes_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an integer")
            << "abc"
            << "35" << QStringLiteral("'abc' ist kein gültiger Integerwert.");
        QTest::newRow("zero length") << "16"
                                     << "0" << QStringLiteral("Gleitkommadivision durch Null.");
        QTest::newRow("zero over zero") << "0"
                                        << "0" << QStringLiteral("Ungültige Gleitkommaoperation.");
        QTest::newRow("empty") << ""
                               << "35" << QStringLiteral("'' ist kein gültiger Integerwert.");
    }
    void errorBoxes()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, message);
        form->EdDurchm->setText(diameter);
        form->EdLaenge->setText(length);
        BoxCloser closer(form->BitBtn1);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(closer.seen.size(), 1);
        const BoxSeen& box = closer.seen.front();
        QCOMPARE(box.caption, QStringLiteral("Spulen und Schwingkreis"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.applicationModal);
        QVERIFY(box.mainWindowBlocked);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
        QTRY_COMPARE(focus(), form->Button1);
        // The window goes on working, under the same floating-point environment.
        QVERIFY(arith::inWorkingFloatingPointEnvironment());
        form->EdDurchm->setText("16");
        form->EdLaenge->setText("35");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
    }

    void resonanceErrorsKeepTheResult()
    {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        BoxCloser closer(form->BitBtn1);
        form->EdKapaz->setText("1e309");
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        form->EdKapaz->setText("0");
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(closer.seen.size(), 2);
        QCOMPARE(closer.seen[0].text, QStringLiteral("Gleitkommaüberlauf."));
        QCOMPARE(closer.seen[1].text, QStringLiteral("Gleitkommadivision durch Null."));
        QCOMPARE(form->EdFrequenz->text(), QStringLiteral("11889,158"));
    }

    void domainErrorBoxThenZero()
    {
        form->EdInduktiv->setText("-1");
        form->EdKapaz->setText("1");
        BoxCloser closer(form->BitBtn1);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(closer.seen.size(), 1);
        const BoxSeen& box = closer.seen.front();
        QCOMPARE(box.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(box.text, QStringLiteral("sqrt: DOMAIN error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.applicationModal);
        QCOMPARE(form->EdFrequenz->text(), QStringLiteral("0"));
    }

    void separatorIsReadAgainAfterALocaleChange()
    {
        QString point = QStringLiteral(".");
        TApplication::instance()->setDecimalPointSource([&point] { return point; });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35.84"));
        point = QStringLiteral(",");
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35.84")); // texts are never rewritten
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35,84"));
        point = QStringLiteral("--");
        QCoreApplication::sendEvent(qApp, &change);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->EdIndukt->text(), QStringLiteral("35.84"));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<TestWindow>(argc, argv);
}

#include "test_window.moc"
