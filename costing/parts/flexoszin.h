#pragma once
// "Színek": the dialog of one ink row (szitatag) of a flexo or offset roll
// part: the partner colour with its price and minimum, consumption and
// coverage and, for flexo labels, the press's anilox roller and the glue
// kind. The caller puts the row into insert or edit state and posts or
// cancels it by the result.

#include "framework/tervixformdevexunit.h"
#include "ui_flexoszin.h"

#include <QStringList>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;

namespace FlexoSzin {

// The active colours shared by all customers and those of the partner,
// by name.
void SzinLista(TTervixQuery* Lista, int Partner, bool Kenyszer = true);
// The anilox rollers of the press, by name.
void AniloxLista(TTervixQuery* Lista, int Gep, bool Kenyszer = true);
// The colour Szin (its current row) into the ink row: price, minimum and,
// when the rows have the column, the colour's id.
void SzinAlkalmazas(TDataSet* Sor, TDataSet* Szin);
// The anilox's transfer volume as the row's consumption.
void AniloxAlkalmazas(TDataSet* Sor, TDataSet* Anilox);
// The glue kinds offered ("" first).
QStringList RagasztoTipusok();
// Anilox and glue kind belong to flexo labels only.
bool AniloxLathato(int TechKod);

// The shared dialog (created on first use) on the current ink row; true on OK.
bool FlexoSzinValasztas(TDataSet* Sorok, int TechKod, int Gep, int Partner);

}  // namespace FlexoSzin

class TFlexoSzinForm : public TTervixDevExForm, public Ui::TFlexoSzinForm {
    Q_OBJECT
public:
    explicit TFlexoSzinForm(QObject* AOwner = nullptr);
    ~TFlexoSzinForm() override;

    TTervixQuery *qSzinek, *qAnilox;
    TDataSource *dsFlxSzin, *dsSzinek, *dsAnilox;

    // Binds the ink rows and opens the lists for the technology, press and partner.
    void Elokeszites(TDataSet* Sorok, int TechKod, int Gep, int Partner);
    // A colour picked in "Megnevezés:".
    void SzinValasztas();
    // An anilox picked in "Anilox:" (only while the dialog is shown).
    void AniloxValasztas();
    // "Színek": the partner colour master, then the list refreshed.
    void SzinekClick();
    Ui::TFlexoSzinForm& Elemek() { return *this; }

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    int FPartner = -1;
    bool FMasolhato = false;
};
