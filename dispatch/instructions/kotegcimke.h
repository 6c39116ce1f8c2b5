#pragma once
// The bundle-label dialog ("Csomagcímke"): the label row of a job bag or of
// a dispatch instruction (template, free texts, serials, picture, title),
// and for an instruction the preview and print of its bundle labels, one a
// bundle of its quantity.

#include "dispatch/labels/kotegcimkeadat.h"
#include "framework/tervixformdevexunit.h"
#include "ui_kotegcimke.h"

#include <QVariant>

#include <memory>

class TClientDataSet;
class TcxGridDBTableView;
class TDataSource;
class TEtikettReportForm;
class TTervixQuery;

class TKotegcimkeForm : public TTervixDevExForm, public Ui::TKotegcimkeForm {
    Q_OBJECT
public:
    explicit TKotegcimkeForm(QObject* AOwner = nullptr);
    ~TKotegcimkeForm() override;

    // Reads the job bag and, with Diszpo >= 0, the instruction; Gyujto edits
    // its collecting label. With Mentes the instruction takes the label's key,
    // bundle size and box when the dialog is saved.
    void Betoltes(int Taska, int Diszpo, bool Mentes, bool Gyujto);
    // Opens the label row (or starts a new one) and builds the free texts.
    void FormShow();

    void btnEtikettClick();
    // The chosen template: its rows, an empty free text and its fixed picture.
    void EtikettBeallitas(int Kod);
    void btnMentesClick();
    void btnMegnezClick();
    void btnNyomtatasClick();
    void btnElozoClick();

    // The value of a data-field code on the label's cell Cella, the free-text
    // position moving on with every line taken.
    QString GetKotegCimkeAdat(int Kod, int Cella);
    // Fills the sheet from the label; false (with the message) when there is
    // nothing to print.
    bool CimkeLapElokeszites(TEtikettReportForm* Lap);

    // The dialog's values.
    int tsz = 0;
    int FDiszpokod = -1;
    int Cimke_kod = 0;
    int DefaCimkeKod = -1;
    bool diszpos = false, lezartdiszpo = false;
    double diszpopld = 0;
    int diszpokoteg = 0, tckod = 0;
    QString diszpoCeg, diszpoCim, diszpoForgatas, diszpoAlap, diszpoSor, diszpoRaklapjel, diszpoMegjegyzes,
        diszpoAzon1, diszpoAzon2;
    double diszpoEkaersuly = 0;
    // The label row being edited and its template.
    int Etikett = 0;
    TTervixQuery* qEtikett = nullptr;
    TTervixQuery* qEtikettSorok = nullptr;
    // The free-text grid: caption and text.
    TClientDataSet* mdSzabad = nullptr;
    TcxGridDBTableView* tvSzabad = nullptr;
    // The key the saved label row got (-1 before).
    int Eredmeny = -1;

private:
    void SablonMegnyitas(int Kod);
    void SzabadszovegRacs(const QStringList& Sorok);
    QStringList Szabadszovegek() const;
    KotegCimkeAdat::TAdatok Adatok() const;
    int Koteg() const;
    double Pld() const;
    bool FMentes = false, FGyujto = false;
    bool FVanValtozhat = false;
    int FPartner = 0;
    TDataSource* FSzabadSource = nullptr;
    TDataSource* FDobozSource = nullptr;
    std::unique_ptr<KotegCimkeAdat::TAdatok> FAdatok;
    std::unique_ptr<KotegCimkeAdat::TErtekek> FErtekek;
};

namespace Kotegcimke {

// The dialog on job bag Taska and instruction Diszpo (-1: the job bag's own
// label); the label row's key, or -1 when it was cancelled.
int KotegcimkeMegnyitas(int Taska, int Diszpo, bool Mentes, bool Gyujto);
// The dialog on an instruction of its own job bag, written back into it.
int DiszpoKotegcimke(int Diszpo, bool Gyujto);

}  // namespace Kotegcimke
