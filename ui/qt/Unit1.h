// The main window: coil calculation on the left, resonance on the right.
#pragma once

#include "ui/design/Form1Design.h"
#include "ui/qt/Controls.h"

class TForm1 : public TForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    TLabel* Label1;
    TEdit* EdDurchm;
    TEdit* EdLaenge;
    TEdit* EdWindung;
    TLabel* Label2;
    TEdit* EdIndukt;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TButton* Button1;
    TLabel* Label7;
    TEdit* EdInduktiv;
    TEdit* EdKapaz;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TEdit* EdFrequenz;
    TLabel* Label11;
    TButton* Button2;
    TBitBtn* BitBtn1;
    TLabel* Label12;

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);

    // The control built from a row of the design.
    QWidget* control(const design::Control& c) const;

private:
    template <class T> T* build(const design::Control& c);
};
