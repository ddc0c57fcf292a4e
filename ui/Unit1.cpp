#include "ui/Unit1.h"

#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "resources/GermanStrings.h"
#include "ui/Application.h"
#include "ui/QtText.h"
#include "ui/Resources.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

std::string fieldText(const QLineEdit* field)
{
    return field->text().toStdString();
}

void setFieldText(QLineEdit* field, const numtext::DisplayText& value)
{
    field->setText(qtText(value.view()));
}

// The run-time library's own box for the square root's domain error: it is
// captioned with the program file's name, not the application title, and
// brought to the front.
void showDomainError(std::string_view message)
{
    showStopBox(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), qtText(message),
                StopBoxPlacement::InFront);
}

} // namespace

TForm1::TForm1(QWidget* owner) : TForm(owner)
{
    setWindowTitle(qtText(strings::WindowCaption));
    setWindowIcon(mainIcon());
    setDesignFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setDesignClientSize(594, 315);
    move(192, 122);

    QFont headingFont(QStringLiteral("Arial"), 14, QFont::Bold);

    // Fields in design order; the tab order follows from creation order.
    Label1 = new TLabel(QStringLiteral("Spulenberechnung"), this);
    Label1->setFont(headingFont);
    setDesignPosition(Label1, 16, 16);
    EdDurchm = new TEdit(QStringLiteral("16"), this);
    setDesignGeometry(EdDurchm, 16, 48, 121, 21);
    EdLaenge = new TEdit(QStringLiteral("35"), this);
    setDesignGeometry(EdLaenge, 16, 80, 121, 21);
    EdWindung = new TEdit(QStringLiteral("70"), this);
    setDesignGeometry(EdWindung, 16, 112, 121, 21);
    Label2 = new TLabel(QStringLiteral("Ergibt eine Induktivität von:"), this);
    setDesignPosition(Label2, 16, 144);
    EdIndukt = new TEdit(QStringLiteral("35,84"), this);
    EdIndukt->setReadOnly(true);
    setDesignGeometry(EdIndukt, 16, 176, 121, 21);
    Label3 = new TLabel(QStringLiteral("mittlerer Spulendurchmesser mm"), this);
    setDesignPosition(Label3, 152, 48);
    Label4 = new TLabel(QStringLiteral("Spulenlänge mm"), this);
    setDesignPosition(Label4, 152, 80);
    Label5 = new TLabel(QStringLiteral("Anzahl Windungen"), this);
    setDesignPosition(Label5, 152, 112);
    Label6 = new TLabel(QStringLiteral("µH"), this);
    setDesignPosition(Label6, 152, 176);
    Button1 = new TButton(QStringLiteral("Berechnen"), this);
    setDesignGeometry(Button1, 16, 208, 121, 25);
    Label7 = new TLabel(QStringLiteral("Schwingkreisberechnung"), this);
    Label7->setFont(headingFont);
    setDesignPosition(Label7, 344, 16);
    EdInduktiv = new TEdit(QStringLiteral("35,84"), this);
    setDesignGeometry(EdInduktiv, 344, 48, 121, 21);
    EdKapaz = new TEdit(QStringLiteral("5"), this);
    setDesignGeometry(EdKapaz, 344, 80, 121, 21);
    Label8 = new TLabel(QStringLiteral("Induktivität µH"), this);
    setDesignPosition(Label8, 480, 48);
    Label9 = new TLabel(QStringLiteral("Kapazität pF"), this);
    setDesignPosition(Label9, 480, 80);
    Label10 = new TLabel(QStringLiteral("Ergibt eine Frequenz von:"), this);
    setDesignPosition(Label10, 344, 144);
    EdFrequenz = new TEdit(QString(), this);
    EdFrequenz->setReadOnly(true);
    setDesignGeometry(EdFrequenz, 344, 176, 121, 21);
    Label11 = new TLabel(QStringLiteral("kHz"), this);
    setDesignPosition(Label11, 480, 176);
    Button2 = new TButton(QStringLiteral("Berechnen"), this);
    setDesignGeometry(Button2, 344, 208, 121, 25);
    BitBtn1 = new TBitBtn(this);
    setDesignGeometry(BitBtn1, 168, 256, 137, 25);
    Label12 =
        new TLabel(QStringLiteral("Alle Angaben\nohne Gewähr.\nVersion 1.0\nMIT-Lizenz"), this);
    Label12->setWordWrap(true);
    setDesignGeometry(Label12, 480, 248, 106, 52);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(EdDurchm, EdLaenge);
    setTabOrder(EdLaenge, EdWindung);
    setTabOrder(EdWindung, EdIndukt);
    setTabOrder(EdIndukt, Button1);
    setTabOrder(Button1, EdInduktiv);
    setTabOrder(EdInduktiv, EdKapaz);
    setTabOrder(EdKapaz, EdFrequenz);
    setTabOrder(EdFrequenz, Button2);
    setTabOrder(Button2, BitBtn1);

    // A screen reader names each field by the labels that explain it.
    EdDurchm->setAccessibleName(Label3->text());
    EdLaenge->setAccessibleName(Label4->text());
    EdWindung->setAccessibleName(Label5->text());
    EdIndukt->setAccessibleName(Label2->text() + u' ' + Label6->text());
    EdInduktiv->setAccessibleName(Label8->text());
    EdKapaz->setAccessibleName(Label9->text());
    EdFrequenz->setAccessibleName(Label10->text() + u' ' + Label11->text());
    Label3->setBuddy(EdDurchm);
    Label4->setBuddy(EdLaenge);
    Label5->setBuddy(EdWindung);
    Label8->setBuddy(EdInduktiv);
    Label9->setBuddy(EdKapaz);

    connect(Button1, &QPushButton::clicked, this,
            [this] { dispatch(Button1, [this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { dispatch(Button2, [this] { Button2Click(Button2); }); });
}

void TForm1::Button1Click(QObject* /*Sender*/)
{
    const auto result =
        calc::coilCalculation(fieldText(EdDurchm), fieldText(EdLaenge), fieldText(EdWindung),
                              TApplication::instance()->decimalSeparator());
    setFieldText(EdIndukt, result);
}

void TForm1::Button2Click(QObject* /*Sender*/)
{
    const auto result =
        calc::resonanceCalculation(fieldText(EdInduktiv), fieldText(EdKapaz),
                                   TApplication::instance()->decimalSeparator(), showDomainError);
    setFieldText(EdFrequenz, result);
}
