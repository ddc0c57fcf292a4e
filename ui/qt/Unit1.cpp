#include "ui/qt/Unit1.h"

#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "resources/GermanStrings.h"
#include "ui/qt/Application.h"
#include "ui/qt/QtText.h"
#include "ui/qt/Resources.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <type_traits>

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

template <class T> T* TForm1::build(const design::Control& c)
{
    T* control;
    if constexpr (std::is_same_v<T, TBitBtn>)
        control = new TBitBtn(this);
    else
        control = new T(qtText(c.text), this);
    control->setObjectName(qtText(c.name));
    if constexpr (std::is_same_v<T, TLabel>) {
        if (c.font == design::Font::Heading)
            control->setFont(
                QFont(qtText(design::headingFontFace), design::headingFontPoints, QFont::Bold));
        if (c.wordWrap) {
            control->setWordWrap(true);
            control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            setDesignGeometry(control, c.left, c.top, c.width, c.height);
        } else {
            setDesignPosition(control, c.left, c.top);
        }
    } else {
        if constexpr (std::is_same_v<T, TEdit>)
            control->setReadOnly(c.readOnly);
        setDesignGeometry(control, c.left, c.top, c.width, c.height);
    }
    return control;
}

TForm1::TForm1(QWidget* owner) : TForm(owner)
{
    setWindowTitle(qtText(design::Form1.caption));
    setWindowIcon(mainIcon());
    setDesignFont(QFont(qtText(design::windowFontFace), design::windowFontPoints));
    setDesignClientSize(design::Form1.clientWidth, design::Form1.clientHeight);
    move(design::Form1.left, design::Form1.top);

    Label1 = build<TLabel>(design::Label1);
    EdDurchm = build<TEdit>(design::EdDurchm);
    EdLaenge = build<TEdit>(design::EdLaenge);
    EdWindung = build<TEdit>(design::EdWindung);
    Label2 = build<TLabel>(design::Label2);
    EdIndukt = build<TEdit>(design::EdIndukt);
    Label3 = build<TLabel>(design::Label3);
    Label4 = build<TLabel>(design::Label4);
    Label5 = build<TLabel>(design::Label5);
    Label6 = build<TLabel>(design::Label6);
    Button1 = build<TButton>(design::Button1);
    Label7 = build<TLabel>(design::Label7);
    EdInduktiv = build<TEdit>(design::EdInduktiv);
    EdKapaz = build<TEdit>(design::EdKapaz);
    Label8 = build<TLabel>(design::Label8);
    Label9 = build<TLabel>(design::Label9);
    Label10 = build<TLabel>(design::Label10);
    EdFrequenz = build<TEdit>(design::EdFrequenz);
    Label11 = build<TLabel>(design::Label11);
    Button2 = build<TButton>(design::Button2);
    BitBtn1 = build<TBitBtn>(design::BitBtn1);
    Label12 = build<TLabel>(design::Label12);

    const auto order = design::tabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(control(*order[i]), control(*order[i + 1]));

    // A screen reader names each field by the labels that explain it.
    for (const design::Caption& c : design::fieldCaptions) {
        auto* label = static_cast<QLabel*>(control(*c.label));
        QString name = label->text();
        if (c.unit)
            name += u' ' + static_cast<QLabel*>(control(*c.unit))->text();
        control(*c.field)->setAccessibleName(name);
        if (!c.unit)
            label->setBuddy(control(*c.field));
    }

    connect(Button1, &QPushButton::clicked, this,
            [this] { dispatch(Button1, [this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { dispatch(Button2, [this] { Button2Click(Button2); }); });
}

QWidget* TForm1::control(const design::Control& c) const
{
    return findChild<QWidget*>(qtText(c.name), Qt::FindDirectChildrenOnly);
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
