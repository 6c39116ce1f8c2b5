#pragma once
// The editors of the accounting packages' VAT-code lists, kept as option
// texts of "code=name" lines: the Kulcs-Soft list and a general code list
// (the MegaOra one). "Mentés" saves only a list whose every line has a code
// and a name.

#include "framework/tervixformdevexunit.h"
#include "ui_afakodlista.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

// The one body of both editors.
class TAFAKodListaForm : public TTervixDevExForm, public Ui::TAFAKodListaForm {
    Q_OBJECT
public:
    explicit TAFAKodListaForm(QObject* AOwner = nullptr);
    ~TAFAKodListaForm() override;

    // The option, whether its codes are text, and the message of a bad list.
    void Beallitas(const QString& Opcio, bool SzovegesKod, const QString& Hiba);
    void btnMentesClick();
    void btnTorlesClick();

    TClientDataSet* Lista = nullptr;
    TDataSource* dsLista = nullptr;
    TcxGridDBTableView* tvLista = nullptr;

private:
    QString FOpcio, FHiba;
    bool FSzovegesKod = false;
};

class Tfrm_KulcsAFADef : public TAFAKodListaForm {
    Q_OBJECT
public:
    explicit Tfrm_KulcsAFADef(QObject* AOwner = nullptr);
};

class Tfrm_TervixparamsBeszedes : public TAFAKodListaForm {
    Q_OBJECT
public:
    explicit Tfrm_TervixparamsBeszedes(QObject* AOwner = nullptr);
};

namespace AFAKodLista {

QString KulcsAFADefKulcs();
// The Kulcs-Soft editor ("Kulcs-Soft ÁFA definíciók"); true on saving.
bool KulcsAFADefSzerkesztes();
// The general editor of the option Kulcs; Kind 0 integer codes, 1 text.
bool KodListaSzerkesztes(const QString& Caption, const QString& Kulcs, int Kind);
// (The lists are read back by VTSzRegiszter::AFADefBetoltes.)

}  // namespace AFAKodLista
