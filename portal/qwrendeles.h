#pragma once
// A portal order as the portal delivered it ("QorVantá rendelés"): the
// order page built from escaped values in a rich-text view (no scripts,
// no file), its data fields, its print files and delivery items, and the
// links of its four contact persons to the customer's contacts.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_qwrendeles.h"

#include <QString>
#include <QStringList>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
namespace QWRendelesFeldolgozas {
struct TFeladat;
}

// What the order page is built from, read from the order document.
struct TQWRendelesAdatok {
    int szam = 0, partner = 0, munkaszam = 0;
    QString po, fejlec, cim, lablec, megjegyzes;
    TDateTime kelt = 0, anyagle = 0, Szallitas = 0;
    QString anyagleido, szallitasido;
    bool gepindul = false;
    QString GepindulasSzoveg;   // the machine-start memo
    struct TKontakt {
        bool Van = false;
        int kod = 0;
        QString nev, tel, mobil, email;
    } Felado, Anyagle, Imp, Ert;
    QString imprimalas, imprimalasMegjegyzes;
    QString termekdij, termekdijNev;
    int termekdijKod = -1;
    QString szamlanev, szamlaisz, szamlautca, szamlavaros, adoszam;
    bool szamlasave = false;
    struct TSor {
        QString sorstyle, cella, cimkestyle, cimke, adatstyle, adat, ujadat;
    };
    QList<TSor> Sorok;
};

class TqwrendelesForm : public TTervixDevExForm, public Ui::TqwrendelesForm {
    Q_OBJECT
public:
    explicit TqwrendelesForm(QObject* AOwner = nullptr);
    ~TqwrendelesForm() override;

    QString XML;
    bool FArral = false;
    QStringList ImprimalasOpciok;
    TQWRendelesAdatok Adatok;
    QString Oldal;   // the order page shown

    TTervixQuery *SQL = nullptr, *aj = nullptr, *webfile = nullptr, *WebDiszpo = nullptr, *Kommentek = nullptr;
    TDataSource *dsWebfile = nullptr, *dsWebDiszpo = nullptr, *dsKommentek = nullptr;
    TcxGridDBTableView *tvWebfile = nullptr, *tvWebDiszpo = nullptr, *tvKommentek = nullptr;

    // Reads the order and fills the page, the fields and the lists; an
    // order that cannot be read raises (the window is not shown).
    void FormShow();
    void KontaktGomb(const TQWRendelesAdatok::TKontakt& K, const QString& Nev);
    void btnUjUzenetClick();
    // "Új táska" (Tag 1) and "Új utánnyomás" (Tag 10), "Meglévő táska", "Visszautasítás".
    void UjTaskaClick(int Tag);
    void MeglevoTaskaClick();
    void VisszautasitasClick();
    // Sends the order's state to the portal and says how it went.
    void AllapotJelentes();

private:
    bool Elokeszites(QWRendelesFeldolgozas::TFeladat& F);
    void ElozoTaskaKerdes(QWRendelesFeldolgozas::TFeladat& F);
    void Vegrehajtas(const QWRendelesFeldolgozas::TFeladat& F);


    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_WebDiszpo_AfterScroll(TDataSet* d);
    void on_btnAjanlat_clicked();
    void on_btnNyomtatas_clicked();

    // The constructor's steps.
    void Racsok();
};

namespace qwrendeles {

// Shows the order; Gombok shows the buttons that carry it out, Arral its price rows.
void QWRendelesMegjelenitese(const QString& XML, bool Gombok, bool Arral);
// The order's data from its document; missing required elements and bad dates raise.
TQWRendelesAdatok RendelesOlvasas(const QString& XML);
// The order page: every portal value escaped, the header and footer
// reduced to a few plain formatting tags.
QString RendelesOldal(const TQWRendelesAdatok& A, bool Arral);
// HTML of the portal reduced to the tags b, i, u, em, strong, p, br, ul, ol,
// li (without attributes); everything else shows as text.
QString EngedelyezettHTML(const QString& Html);
QString DatumSzoveg(TDateTime D);

}  // namespace qwrendeles
