#pragma once
// "Csekk": the cheque kinds of the job bag in the job-bag editor with their
// printed fields, and the identifier ranges that never repeat across job
// bags.

#include "framework/tervixformdevexunit.h"
#include "ui_virel_csekkform.h"

class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

class TVirel_csekkForm : public TTervixDevExForm, public Ui::TVirel_csekkForm {
    Q_OBJECT
public:
    explicit TVirel_csekkForm(QObject* AOwner = nullptr);
    ~TVirel_csekkForm() override;

    // The cheques of job bag Szam, reopened.
    void Betoltes(int Szam);
    // A pending edit posted and the query closed.
    void Mentes();
    void btnUjClick();
    void btnMasolasClick();
    void btnTorlesClick();
    void btnSzamtartomanyClick();
    void btnNyomtatasClick();

    int Szam = 0;
    TTaskaForm* Szerkeszto = nullptr;
    TTervixQuery* qCsekk;
    TDataSource* dsCsekk;
    TcxGridDBTableView* tvCsekk;

    bool SzerkesztoMegjelenik(const QVariant&, const QVariant&);
    bool SzerkesztoBezarult(const QVariant&, const QVariant&);
};

namespace VirelCsekk {

// The next free identifier range of Pld cheques for cheque Kod, written
// into its row at once: the largest end over every other cheque + 1 …
// + Pld. Reservations of several workstations follow one another (a lock
// on the table for the transaction). The range's start.
int SzamtartomanyFoglalas(int Kod, int Pld);
// The page installed into the job-bag editor (node "csekk" under "infolap").
void Virel_Csekk_Lap(TTaskaForm* Form);
void Regisztralas();

}  // namespace VirelCsekk
