#pragma once
// The die-cutting tool register's shared routines: the state vocabulary,
// the tool log with its history window, the automatic messages of a state
// change, the delivery-note offer when a tool goes back to its owner, the
// magnetic-plate arithmetic, and the state change and deletion of a tool
// (stored in one transaction, logged and announced after the commit).

#include "framework/tervixformdevexunit.h"
#include "ui_stanchist.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxStyle;
class TcxGridDBTableView;

namespace StancFunkciok {

// The record type of a tool in the attachments, notes, pictures and e-mails.
inline const char* const STN = "STN";

// The stored state texts (compared literally).
extern const QString AllapotUj, AllapotMegrendelve, AllapotAktiv, AllapotAlvallalkozonal, AllapotHibas,
    AllapotModositas, AllapotSelejtezheto, AllapotVisszaadva, AllapotKidobva, AllapotTorolt;
// Tags of the state menu's items with a consequence.
inline constexpr int HibasTag = 10;
inline constexpr int VisszaadvaTag = 99;

// The state menu's items in order, with their tags (0 for the plain ones).
struct TAllapotElem {
    QString Allapot;
    int Tag;
};
const QList<TAllapotElem>& AllapotMenu();
// "Új", "Aktív" and "Megrendelve".
bool EloAllapot(const QString& Allapot);
// "Kidobva" and "Visszaadva" (greyed in lists).
bool EltuntAllapot(const QString& Allapot);

// One tool-log row; errors are logged and swallowed.
void StancNaplozas(int Kod, int UserKod, const QString& Esemeny);
// Event 1002 (and 1137 when Hibas); errors are logged and swallowed.
void StancAllapotUzenet(const QString& Cim, const QString& UjAllapot, const QString& KategNev, bool Hibas,
                        int KategKod);
// Event 1107; errors are logged and swallowed.
void StancElvitteUzenet(const QString& Cim, const QString& KategNev, int KategKod);
// Event 1001 of a new tool, filled from its first job bag.
void StancUjUzenet(int Kod, const QString& Nev, const QString& Taskaszam, const QString& KategNev, int KategKod);
// "Készít szállítólevelet a szerszámhoz?": on yes a new delivery note for
// the partner with one line "category - code. name", 1 db.
void StancSzallitolevelKerdes(int Partner, int Kod, const QString& KategNev, const QString& Nev);

// The name of a tool category ("" when none).
QString KategoriaNev(int KategKod);

// The magnetic plate: teeth to plate length (3.175 mm a tooth), length to
// teeth (with a 0.01 allowance), and the gap of products around the
// cylinder, rounded up to a thousandth (none without both values).
double LemezFogszambol(int Fogszam);
int FogszamLemezbol(double Lemezy);
std::optional<double> Gap(double Lemezy, int Prody, double X);

// Where a state change comes from: the tool card (number and name as the
// title, the delivery note and 1107 before 1002) or the scrapping list
// (the bare name, 1002 and then the delivery note).
enum class TValtasHelye { Kartya, Selejtezes };
// Sets the tool's state: stored in one transaction, then logged and
// announced. Errors of the store are shown (false, nothing logged).
// KategNev empty: the tool's own category name.
bool StancAllapotValtas(int Kod, const QString& UjAllapot, int Tag, TValtasHelye Hely,
                        const QString& KategNev = QString());
// Marks the tool deleted ("-X-TÖRÖLT-X-"), then logs and announces it;
// errors are shown (false).
bool StancTorles(int Kod);

// A read-only grid view over Forras with columns (field, caption; an empty
// caption hides the column).
TcxGridDBTableView* RacsNezet(TcxGrid* Grid, const QString& Nev, TDataSource* Forras,
                              std::initializer_list<std::pair<const char*, const char*>> Oszlopok);
// The skin's style of that name as a grid style owned by Owner (the colour
// only; none when the skin lacks it).
TcxStyle* SkinStilus(QObject* Owner, const char* Nev);

// The property names and values of a tool (:kod), active properties only,
// in the category's order.
QString ErtekekSQL();

// The history window of a tool, modal.
void StancTortenetMegjelenites(int Kod);

}  // namespace StancFunkciok

class TStancHistForm : public TTervixDevExForm, public Ui::TStancHistForm {
    Q_OBJECT
public:
    explicit TStancHistForm(QObject* AOwner = nullptr);
    ~TStancHistForm() override;
    TTervixQuery* Naplo;
    TDataSource* dsNaplo;
    TcxGridDBTableView* tvNaplo;
    void Megnyitas(int Kod);

protected:
    void DoClose(TCloseAction& Action) override;
};
