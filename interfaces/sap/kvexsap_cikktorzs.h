#pragma once
// The local copy of SAP's material master: the window that lists it,
// downloads it and picks a material; linking an article to an SAP material
// (its row in idegencikk under the SAP partner, after the checks of the
// material, of the numbers already linked and of the units); and the guard
// that keeps stock vouchers posted to SAP from being changed.

#include "framework/tervixformdevexunit.h"
#include "ui_kvexsap_cikktorzs.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_KVexSAP_Cikktorzs : public TTervixDevExForm, public Ui::Tfrm_KVexSAP_Cikktorzs {
    Q_OBJECT
public:
    explicit Tfrm_KVexSAP_Cikktorzs(QObject* AOwner = nullptr);
    ~Tfrm_KVexSAP_Cikktorzs() override;

    TTervixQuery* q_lista;
    TDataSource* ds_lista;
    TcxGridDBTableView* tvCikkek;
    bool FCsakMegtekint = false;
    bool FCsak_Nem_Hozzarendeltet = false;

    // View only: "Mégsem" hidden, "OK" reads "Bezárás".
    void SetCsakMegtekint(bool Value);
    void SzuresClick();
    void LekeresClick();
    void NaploClick();
    void OkClick();
    // The time the menu of "..." sets: "Kezdő" 0, "Ma" 1, days before now otherwise.
    void IdopontBeallitas(int NappalEzelott);
    // The current row's material number; empty without one.
    QString AktualisCikkszam() const;
};

namespace KVexSAP_Cikktorzs {

// A typed material number trimmed and padded with "0" to 18 characters.
QString CikkszamKiegeszites(const QString& Cikkszam);
// Opens the window filtered on Cikkszam; true with the chosen number (never in view-only mode).
bool SAPCikkValasztas(bool CsakMegtekint, QString& Cikkszam, bool CsakNemHozzarendelt);
// Picks an unlinked material and links the article to it.
bool SAPCikkszamHozzarendeles(int Cikk, QString& SAPCikkszam);

// The article's unit converted by the list against SAP's base unit (SAPMe)
// or, when set, against the article's own SAP unit (CikkSAPMe); false with
// Msg1 (own SAP unit: worth a question) or Msg2 (base unit: refused).
bool MertekegysegEllenorzes(const QString& Lista, const QString& Cikkszam, const QString& Me, QString& Msg1,
                            QString& Msg2, QString& Atvaltott, const QString& SAPMe, const QString& CikkSAPMe);

// Links the article to the material; every refusal is an error message and
// false, nothing written. False without a message when the link is off.
bool SAPCikkOsszekotes(int Cikk, const QString& SAPCikkszam);

bool BizonylatFeladva(int BizfoKod);
// True, after the error message, when the link is on and the voucher posted.
bool BizonylatFeladvaTiltas(int BizfoKod);

// Assigns the article register's SAP number dialog and the stock vouchers'
// posted-voucher guard of the interfaces hooks.
void Initialization();

}  // namespace KVexSAP_Cikktorzs
