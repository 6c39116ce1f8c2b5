#pragma once
// The searchable list of invoice heads ("Listázás"): outgoing, incoming or
// proforma invoices by the ticked filters, with their payments, reporting,
// e-invoice and posting states; the complaint flag of an outgoing invoice
// and a partner's receivables. The head and item queries come from one
// builder that binds every value.

#include "framework/tervixformdevexunit.h"
#include "ui_szamlist.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <QStringList>
#include <QVariant>

#include <memory>

#include <utility>
#include <vector>

class QAction;
class QHeaderView;
class TQuickRep;
struct TSzamListOpciok;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace SzamList {

// The services in use, which bring their columns into the list.
struct TSzolgaltatasok {
    // EDI: a provider is switched on (its columns); EDIHasznalat: the
    // installation sends invoices by EDI (the posting button)
    bool ESzamlazas = false, NAV = false, NAV30 = true, EDI = false, EDIHasznalat = false, IFS = false, WebTax = false,
         NTAX = false, SaldoSoft = false, KimenoKontir = false, Csalad379 = false;
    // The switches of the installation as they stand now.
    static TSzolgaltatasok Aktualis();
};

struct TIdoszak {
    bool Be = false;
    QDate Tol, Ig;
};

// A ticked picker: its key and the name for the title.
struct TValasztas {
    bool Be = false;
    int Kod = 0;
    QString Nev;
};

struct TSzuro {
    int Ceg = 0;
    TValasztas Partner, Orszagtipus, Fizmod, Gyekes, Kapcsolattarto, Belsos, Anyaceg, Cimke;
    TIdoszak Kelt, Teljesites, Fizhat, KiegyDatum, Szamviteli;
    bool SzamlaszamBe = false;
    QString SzamlaszamTol, SzamlaszamIg;
    bool IktatoBe = false;
    QString IktatoTol, IktatoIg;
    // -1 off; 0 "Kiegyenlített", 1 "Kiegyenlítetlen", 2 "Lejárt", 3 "Túlfizetés", 4 "Tartozás"
    int Kiegyenlites = -1;
    // 0 "Minden számla", 1 "Csak az aktív", 2 the storno ones
    int Allapot = 1;
    bool SzovegBe = false;
    QString Szoveg;
    bool TermekBe = false;
    QString TermekJel;
    qint64 TermekSorszam = 0;
    // -1 off, 0 "Ft", 1 "Deviza"
    int Deviza = -1;
    QString Taskaszam;
    bool ESzamla = false, Fsc = false;
    bool MegjegyzesBe = false;
    QString Megjegyzes;
    // -1 off; 0 "Normál számla", 1 "Előleg számla", 2 "Részszámla", 3 "Helyesbítő számla"
    int Tipus = -1;
    bool TolerenciaBe = false;
    qint64 Tolerancia = 0;
    // the order choice index (0 the key ... 6 the invoice number)
    int Rendezes = 0;
    // the day the due-date conditions count from
    QDate Ma = QDate::currentDate();
};

struct TLekerdezes {
    // TetelAlap: the item query without its order, for the item export
    QString Fej, Tetel, TetelAlap, Cim;
    QStringList OrderMezok;
    std::vector<std::pair<QString, QVariant>> Parameterek;
};

// The head and item queries of kind Jel (' ', 'B', 'P') with the title;
// raises on a negative forint tolerance.
TLekerdezes Epites(QChar Jel, const TSzuro& Sz, const TSzolgaltatasok& Szolg);
// Sql of the builder with its values bound, the query closed.
void Beallitas(TTervixQuery* Q, const QString& Sql, const TLekerdezes& L);
// The item query of the export: with a statistical number, only the items
// whose tariff code is that number (case ignored); its value added to L.
QString TetelExportSQL(TLekerdezes& L, const QString& StatSzam);

QString NAVStatuszNev(const QString& Statusz);
QString OrszagtipusNev(int Kod);
QString ESzamlaAllapotNev(int Allapot);

// Flags or clears the complaint of an outgoing invoice after asking; true
// when changed.
bool ReklamaltValtas(int SzamlaKod);

// The unit's no-copy-mark switch (F12).
bool MasolatJelNelkul();
void MasolatJelValtas();

}  // namespace SzamList

class TSzamListForm : public TTervixDevExForm, public Ui::TSzamListForm {
    Q_OBJECT
public:
    explicit TSzamListForm(QObject* AOwner = nullptr);
    ~TSzamListForm() override;

    QChar Jel = QLatin1Char(' ');
    // The day the due-date filters and day counts count from (invalid: today).
    QDate Ma;
    QString Cim;
    QStringList FOrderMezok;
    TTervixQuery *SQL = nullptr, *TetelSQL = nullptr, *Al = nullptr, *Kiegy = nullptr;
    TTervixQuery *Partnerek = nullptr, *Fizmodok = nullptr, *Felhasznalok = nullptr, *Cimkek = nullptr;
    // the product categories (the posting's item column)
    TTervixQuery* SQ_Taskateg = nullptr;
    // the reporting attempts of the current outgoing invoice
    TTervixQuery* q_prevtrans = nullptr;
    TDataSource *dsSQL = nullptr, *dsAl = nullptr, *dsKiegy = nullptr, *ds_prevtrans = nullptr;
    TDataSource *dsPartnerek = nullptr, *dsFizmodok = nullptr, *dsFelhasznalok = nullptr, *dsCimkek = nullptr;
    TcxGridDBTableView *tvSQL = nullptr, *tvAl = nullptr, *tvKiegy = nullptr, *tv_nav_trans = nullptr;
    // The reporting page is shown (reporting on, outgoing list, nav_trans there).
    bool NAVLap = false;
    SzamList::TSzolgaltatasok Szolg;

    void SzamlaFajtaBeallitas(QChar AJel);
    void ClearFilter();
    // The filters of the controls.
    SzamList::TSzuro Szuro() const;
    void btnStartClick();
    void btnReklamaltClick();
    void btnExportClick();
    void btnKiegyenlitesClick();
    void FeladasBtnClick();
    void btnListaClick();
    // Previews or prints the current invoice (copies asked).
    void btNyomtatClick();
    // Re-codes the current item in its dialog; OK posts it.
    void BModosbtnClick();
    // The head's values by item type again, the list back on the invoice.
    void TipusFelosztasFrissites(int Kod);
    // The printout of the list as "Listázás" prints it, ready to preview
    // (owner of its report; Report set to it).
    std::unique_ptr<QObject> ListaNyomtatvany(const TSzamListOpciok& Opciok, bool Egyszerusitett, TQuickRep*& Report);
    void b_eszamla_exportClick();
    void b_e_feladasClick();
    void b_e_szamla_letoltesi_infok_qwClick();
    void LetroltszmlakpekPDFexportlsa1Click();
    void b_eszla_allapot_modClick();
    QAction* LetroltszmlakpekPDFexportlsa1 = nullptr;
    void FormKeyDown(int Key);
    void btnFajlokClick();
    // A new event of the row's partner for the invoice; its events; its log.
    void BitBtn61Click();
    void BitBtn60Click();
    void BitBtn12Click();
    // The items of the listing (of one statistical number) in a result window.
    void btntetelekkelClick();
    // The reporting page: refresh, the N key showing the submission, the
    // transaction-id lookup, the attempts window, the states overview, the
    // submission of the current invoice, the warning reason of an attempt.
    void cxButton2Click();
    void cxButton2KeyPress(int Key);
    void cxButton3Click();
    void cxButton4Click();
    void cxButton5Click();
    void b_nav_online_feladasClick();
    void StatuszIndokMegjelenites();
    // Under schema 3.0 the submission is offered for an attempt of another
    // version and for an invoice whose state is an error.
    void NAVFeladasGombBeallitas();
    // The internal number of the current item's job bag; 0 without one.
    int TervixTaskaBtn1GetTaskaszam();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The handlers of the controls, on_<control>_<event>.
    void on_btnSzuroBeallitasok_clicked();
    void on_btnTorles_clicked();
    void on_g_nav_trans_sectionClicked(QHeaderView* h, int Oszlop);
    // The constructor's steps.
    void RacsokEpitese();
    void Alapertekek();
    void Bekotes();
    // the queries of the last START
    SzamList::TLekerdezes FLekerdezes;
    void Reszletek();
    // The head's amounts and e-invoice data of the current row.
    void Adatok();
    void Frissites(int Kod);
    bool VanSor() const;
};

namespace SzamList {
// The list form of the run, created on first use; kind 0, 1, 2 outgoing,
// incoming, proforma; a registration number searches it among all invoices.
void SzamlaListaMegnyitasa(int Fajta, bool Show, const QString& Iktatoszam = QString());
// The unsettled outgoing invoices of a partner, modally.
void PartnerKintlevosegei(int Partner);
// The form kept for the run (nullptr before the first opening).
TSzamListForm* AktivSzamListForm();
// Folder + "C" + company + "-SZ" + the number ("/" as "-", path separators
// and control characters as "_") + ".pdf".
QString ExportFajlNev(const QString& Mappa, int Ceg, const QString& Szamlaszam);
}  // namespace SzamList
