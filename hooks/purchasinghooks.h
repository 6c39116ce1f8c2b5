#pragma once

// The services of the purchasing (subsystem 17) that the lower subsystems call.
// PurchasingInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class QAction;
class QObject;
class QWidget;
class TDataSet;
class TPartnerForm;
class TTervixCikkData;
namespace CikkekAkciok {
struct TCikkekAkcio;
}  // namespace CikkekAkciok

struct TPurchasingHooks {
    // The subcontractor-offer picker for a quote (-1: the current one), the
    // cost lines and the materials (or none); true when a price was taken.
    std::function<bool(int Ajanlat, TDataSet* KtgLista, TDataSet* Anyagok)> AlvallalkozoiAjanlatAtvetelProc;
    // The requests for quotation of a quote (purchasing assigns it); true on OK.
    std::function<bool(int AjanlatSzam)> AjanlatkeresekProc;
    // The network message thread: open it (token, attachment type, folder,
    // key), refresh the button's look.
    std::function<void(const QString& Token, const QString& Tipus, const QString& Mappa, int Kod)> TvxConUzenetekMegnyitasProc;
    std::function<void(QWidget* Gomb, const QString& Token)> UzenetGombBeallitasaProc;
    // The favourites ("Saját lista"): 1 "Választ", 6 "OK", else nothing chosen.
    std::function<int(int& Kod)> KedvencPartnerValasztasProc;
    // The recent-partner chooser: true with the chosen code.
    std::function<bool(TPartnerForm* Form, int& Kod)> UtolsoPartnerValasztasProc;
    std::function<void(int AlvMegrKod)> TervixProjectAlvMegrendelesLevelProc;
    // True when the delivery was deleted there.
    std::function<bool(int BeszallitoSzam)> BeszallitasMegnyitasProc;
    // The purchasing subsystem's subcontracting tasks of a job bag (internal
    // number), for users with right 1858; unassigned the orders are shown.
    std::function<void(int Szam)> AlvFoTaskahozProc;
    // The purchasing subsystem's order letter of an order document (code, with
    // prices).
    std::function<void(int Kod, bool Arak)> AlvkeresAlvMegrendelesLevelProc;
    std::function<void(int Szam)> TaskaAnyagokProc;
    // The costing-materials master restricted to the plate materials;
    // unassigned: the master buttons are disabled.
    std::function<void()> KalkanyagTorzsKliseMegnyitasProc;
    // Called after a posted stock change of an article, and when it is then
    // below its minimum; nothing assigns them unless a component does.
    std::function<void(TTervixCikkData*)> Cikk_Keszlet_Valtozott;
    std::function<void(TTervixCikkData*)> Cikk_Minimum_Ala_Csokkent;
    // Writes the order of an article that passed the checks (line; in mode 2
    // also head, letter and mail); purchasing assigns it. Unassigned: nothing.
    std::function<bool(TDataSet* aCikkDS)> Auto_Rendeles_Irasa;
    // The purchase-order line editor for a charge's need.
    std::function<bool(int aCikk, const QString& aRendelesre, int aTaska, double aMennyiseg)> Rendeles_TerhelesbolProc;
    // The projected stock of an article (job bag 0: none).
    std::function<void(int aCikk, int aTaska)> Cikk_Jovo_MegmutatasProc;
    // Whether the running projected stock plus aExtra never goes below zero.
    std::function<bool(int aCikk, double aExtra)> Anyagszukseglet_BiztositottProc;
    std::function<void()> Problemas_Cikkek_MegnyitasProc;
    std::function<void(QAction* aMenupont)> Minimum_Alatti_MenupontProc;
    // The material info of a job bag.
    std::function<void(int aTaska)> AnyagInfo_MegnyitasProc;
    std::function<void(const CikkekAkciok::TCikkekAkcio&)> MinimumAlattiCikkek; // "A készlet 0 vagy minimum alá esik?"
    std::function<bool(int CikkKod, int Partner)> IdegenCikkszamSzerkesztesProc;
    // "Cikk információk" of the merchant row: the merchant article form for
    // the number and 500; assigned by the purchasing side.
    std::function<void(const QString& Cikkszam, int Mennyiseg)> KereskedoiCikkInformacioProc;
    // The purchase-order letter of an order head shown read-only: assigned by
    // purchasing; unassigned nothing is shown.
    std::function<void(int RendfoKod)> RendelesLevelMegjelenites;
    // What this window opens of units not built yet; unassigned, their buttons
    // are disabled.
    // The actual material use of a job bag.
    std::function<void(int aTaska)> Tenyanyag_MegnyitasProc;
    // The purchase-order letter of a partner (true when accepted), assigned by
    // the letter's unit; unassigned, "Rendelés" stops after the line is made orderable.
    std::function<bool(int aPartner)> Rendeles_Level_MegnyitasProc;
    // The network message thread of the purchasing subsystem: a message on a
    // token's thread (TvxConUzenet.SendTvxConUzenet), and the thread window
    // embedded in Hely and set to the token (TTvxConUzenetForm.SetUzenetToken),
    // returning how many messages the thread has. Unassigned: nothing is sent
    // and nothing embedded (0 messages).
    std::function<void(const QString& Uzenet, const QString& Token, const QString& Url)> SendTvxConUzenetProc;
    std::function<int(QWidget* Hely, const QString& Token)> TvxConUzenetSzalProc;
    // The network link itself: the token digest of Text; an outbox row or a
    // chat message sent to the portal's connection service (true on success).
    // The framework's plain link (BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas)
    // assigns them until the purchasing subsystem brings its own.
    std::function<QString(const QString& Text)> TvxConTokenDigestProc;
    std::function<bool(int NyomdaKod, int TvxConKod, int Muvelet, QString& ErrorText)> TvxConKuldesProc;
    std::function<bool(int NyomdaKod, int TvxConKod, QString& ErrorText)> TvxConUzenetKuldesProc;
};

extern TPurchasingHooks PurchasingHooks;
