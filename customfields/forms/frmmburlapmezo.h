#pragma once
// The dialog of one field of a form type: name, kind (fixed once the field
// is in use), description, mandatory and active flags, the fixed text and
// the fixed picture.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"
#include "ui_frmmburlapmezo.h"

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;

class Tfrm_MBUR_Mezo : public TTervixDevExForm, public Ui::Tfrm_MBUR_Mezo {
    Q_OBJECT
public:
    explicit Tfrm_MBUR_Mezo(QObject* AOwner = nullptr);

    void Elokeszites(bool aUj, TTervixQuery* aDataSet, int aUrlapTipus_Kod);
    // The rules of the kind shown in the combo; aValtas: the user changed it.
    void TipusSzabalyok(bool aValtas);
    QString Tipus() const;
    void b_betoltesClick();
    void b_kep_torlesClick();
    void btnOKClick();

    TClientDataSet* FTipusok;
    TDataSource* dsTipusok;
    TTervixQuery* FDataSet = nullptr;
    int FTetelKod = -1;
    bool FUjRekord = false;
    bool FNyitva = false;
    QString FKepExt;
    QByteArray FKepBajtok;
    bool FKepValtozott = false;
};

// True when the field's type has a form or a value of the field exists.
bool MezoHasznalatban(int aMezo_Kod);
bool UrlapMezoSzerkesztese(bool aUj, TTervixQuery* aDataSet, int aUrlapTipus_Kod, int& oKod);
