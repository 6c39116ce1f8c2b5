#pragma once

// The services of the finished goods (subsystem 18) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>

class QObject;
class TDataSet;
namespace KeszaruSzolgaltatas {
struct TRVRtaskaForm;
}

struct TFinishedGoodsHooks {
    // Stamp orders: the special prices, the stock of a stock group, the
    // undelivered orders of the partner.
    std::function<void()> BelyegzoArlistakProc;
    std::function<void(int KeszletCsoport)> PartnerKeszletProc;
    std::function<void(int PartnerKod)> AktivRendelesekProc;
    // The serial-number window in its first query mode, modal.
    std::function<void(qint64 Sorszamtol, qint64 Sorszamig, int Szam, const QString& Sorszamjel, int Partner,
                       const QString& Cikkszam)>
        SorszamokProc;
    // The strict serial-number set-up on the job bag's record (saved before);
    // true when it was confirmed.
    std::function<bool(TDataSet* Taska)> SzigoruSorszamProc;
    // The invoice-line dialog on the appended line; true on OK. Unassigned the
    // line is cancelled.
    std::function<bool(TDataSet* SzamlaSorok)> SzamlaSorDialogusProc;
    // The invoice-line editor; true posts the line. Unassigned the line is posted as filled.
    std::function<bool(TDataSet* Szamla)> SzamlaSorSzerkesztesProc;
    // The VR job-bag report form, created once (KeszaruSzolgaltatas::RVRtaskaForm).
    std::function<KeszaruSzolgaltatas::TRVRtaskaForm*()> RVRtaskaFormProc;
    // The finished-goods article card on the article; true when it was saved.
    std::function<bool(int KaruCikk, QObject* Owner)> KaruCikkKartyaProc;
    // The planned orders of article line Kod (the job bag's company Ceg, the
    // line's quantity Db); the finished goods assign it, unassigned the button
    // is hidden.
    std::function<void(int Kod, int Ceg, double Db)> KeszaruRendelesProc;
    // The finished-goods article picker; unassigned (or cancelled) it picks none.
    std::function<bool(int& aKaruCikk, QObject* aOwner)> KaruCikkValasztas;
    // Semi-finished pallets of a location's stored items (Sender: that list)
    // into finished goods; unassigned the stored items do not offer it.
    std::function<void(QObject* Sender)> mrFelkeszbolKeszaru;
};

extern TFinishedGoodsHooks FinishedGoodsHooks;
