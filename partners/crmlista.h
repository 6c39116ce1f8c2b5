#pragma once
// The CRM list ("Események Listázás"): the entries under their filters as
// a tree or a list, follow-up, closing, deleting, sending an entry as an
// internal message or an e-mail, linking a task to an existing quote, job
// bag or fault sheet, and saved e-mails imported as entries (by the import
// button or dropped on the window). Its openers: the entries of a record,
// of a partner, and the list embedded in a host window.

#include "framework/tervixformdevexunit.h"
#include "partners/crmemail.h"
#include "partners/tipkeres.h"
#include "ui_crmlista.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QWidget;
class TDataSource;
class TFajlokForm;
class TTervixQuery;
class TcxDBMemo;
class TcxDBTreeList;
class TcxGrid;
class TcxGridDBTableView;
class TTervixTaskaBtn;

namespace CrmLista {

// The link types' list names ("-", "Ajánlat", "Táska", …, "Project").
QStringList AdatTipusok();

// The ticked filters and their values.
struct TCRMSzuro {
    bool Rogzito = false;
    int RogzitoUser = -1;
    bool Felelos = false;
    int FelelosUser = -1;
    bool Terulet = false;
    int TeruletKod = 0;
    bool Partner = false;
    int PartnerKod = 0;
    bool Kontakt = false;
    int NevKod = -1;
    bool Datum = false;
    QDate Tol, Ig;
    bool Adat = false;
    int AdatTipus = 0;
    QString AdatSzoveg;
    bool Tipus = false;
    int FeladatTipus = 0;
    bool Feladat = false;
    bool Lejart = false;   // "Lejárt", else "Aktív"
};
// The list's query: one bound condition for each ticked filter; Ma is the
// day "Lejárt" compares with.
TipKeres::TParameteresSQL ListaSQL(const TCRMSzuro& Szuro, const QDate& Ma);
// The project variant (parameters ckod: the project code as text, kod: the
// code): the project's entries and those of its quotes and job bags.
QString ProjektSQL();

// The delete guard: the recorder (userkod) itself, or a user with right 2.
bool Torolheti(int Rogzito, int User, bool Jog2);
// The entry's attachment rows and the entry, in one transaction.
void Torles(int Kod);
// Closes a task: followup off, lezarva now, lezarta the user.
void Lezaras(int Kod, int User);
// Links a task to a record by its task type (2 quote, 3 job bag, 4 fault
// sheet): its attachment rows copied to the record (the job bag's into its
// file table fileok) in one statement, the
// task closed and re-linked in another, in one transaction. RekordKod: the
// quote number, the job bag's internal number or the sheet number; Adat
// the record's number text.
void Kapcsolas(int CrmKod, int FeladatTipus, int RekordKod, const QString& Adat, int User, const QString& UserNev);

// The contact whose e-mail equals the address but for letter case: its
// partner and key; false (and both unchanged) when there is none.
bool GetNevByEmail(int& PKod, int& NKod, const QString& Email);

// "Küldés" and "E-mail": partner, contact, date, title and description.
QString KuldesSzoveg(const QString& Ceg, const QString& NevNev, const QString& Datum, const QString& Cim,
                     const QString& Memo);
// The importance colour ($00BBGGRR) as a colour.
QColor FontossagSzin(int Fontos);
// The key passed to the e-mail composer: adat as a whole number, else 0.
int AdatKulcs(const QString& Adat);

// The program-wide contact of the "Kontakt:" filter (-1: none).
extern int KontaktSzuro;

}  // namespace CrmLista

class TCRMListaForm : public TTervixDevExForm, public Ui::TCRMListaForm {
    Q_OBJECT
public:
    explicit TCRMListaForm(QObject* AOwner = nullptr);
    ~TCRMListaForm() override;

    bool Partneres = false;
    int FAdatTipus = 0;
    QString FAdat;
    int FPkod = -1, FNkod = -1;
    bool FProjekt = false;
    std::function<void(TTervixQuery* CRM)> FCrmszamValtozott;

    TTervixQuery* CRM;
    TDataSource* dsCRM;
    TFajlokForm* CRMFajlokform = nullptr;

    TcxGridDBTableView* tvCRM;

    int PartnerSzuroKod() const { return FPartnerSzuro; }
    void SetPartnerSzuro(int Kod);
    void SetKontaktSzuro(int Kod);
    // The ticked filters of the panel.
    CrmLista::TCRMSzuro Szuro() const;
    void SzuroPipakTorlese();
    // START: the list reopened.
    void Start();
    // Reopens and returns to the entry (0: the last row).
    void Frissites(int Kod);
    void SetCRMForm(const QString& aAdat, int aPkod, int aNkod);
    void NezetValtas();
    void SorValtozas();

    void UjEsemenyClick();
    void KovetesClick();
    void ModositasClick();
    void TorlesClick();
    void KuldesClick();
    void EmailClick();
    void KapcsolClick();
    void LezarasClick();
    void ImportClick();

    // The import of one file (fajlnev is read, aEredeti_FajlNev is what the
    // user gave); the ".msg" errors are reported as nothing imported.
    void AddEMLCRM(const QString& fajlnev, const QString& aEredeti_FajlNev);
    void AddMSGCRM(const QString& fajlnev, const QString& aEredeti_FajlNev);
    // Dropped files: a working copy of each ".eml" and ".msg" beside it,
    // then, after 200 ms, each imported in order. The pairs (dropped,
    // working) made.
    QList<QPair<QString, QString>> FajlokEldobasa(const QStringList& Fajlok);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Importalas(const CrmEmail::TLevelAdatok& Adatok, const QString& fajlnev, const QString& aEredeti_FajlNev);
    int FPartnerSzuro = 0;
    bool FListaNezet = false;
};

namespace CrmLista {

// The entries of one record, modal (a negative type: the unfiltered list,
// not run); "Nincs hozzá tartozó esemény!" when there is none.
void CRMEsemenyekMegnyitas(int AdatTipus, const QString& Adat);
// The entries of one partner, modal.
void PartnerCRMListaMegnyitas(int Partner);
// The list for a host window, not shown.
TCRMListaForm* CRMListaBeagyazas(int AdatTipus);

}  // namespace CrmLista
