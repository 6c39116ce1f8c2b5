#pragma once
// Part editors embedded into other windows: per technology code the
// description of the embedded editor, the creator that builds and trims one
// and fills the host's record, and the defaults that complete a new part row.

#include "costing/engine/tagtechformkezelo.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;
class TDataSet;
class TForm;

namespace TagBeagyazas {

// Items of an editor that an embedding shows or hides.
enum class TElem {
    OkGomb,            // the OK items
    MegsemGomb,        // "Mégsem"
    MeretCsoport,      // the size group
    TermekszamCsoport, // the product-count group
    Mennyiseg,         // the quantity item
    VerzioPldCsoport,  // the version-quantity group
    VerzioCim          // the version title
};

// What the embedding of one technology does to its editor.
struct TLeiras {
    int Techkod = 0;
    QString Szerkeszto;        // the editor class
    bool FormTechKod = false;  // FormTechKod is set to the code and InitTagform runs
    // The cost tree built for the code; none: the editor's own.
    std::optional<int> KtgFa;
    // Hidden and shown besides the OK and "Mégsem" items, which every
    // embedding hides.
    std::vector<TElem> Rejtett, Lathato;
    // The page builder that embeds the editor instead of the common steps.
    QString LapEpito;
};

// The description of a code, nullptr for a code without an embedded editor.
const TLeiras* Leiras(int Techkod);

// An editor that can be embedded, as the common steps drive it.
class TBeagyazhato {
public:
    virtual ~TBeagyazhato() = default;
    virtual TForm* Form() = 0;
    virtual void SetFormTechKod(int Kod) = 0;
    virtual void InitTagform() = 0;
    virtual void SetElemLathato(TElem Elem, bool Lathato) = 0;
    virtual void SetTagElmentveEvent(std::function<void(QObject* Sender)> Event) = 0;
    // Binds the editor's calculation data source.
    virtual void SetMunkaDataSet(TDataSet* Munka) = 0;
    // Rebuilds the cost tree of its cost-list frame.
    virtual void CreateKtgLista(int Techkod) = 0;
    // LayoutControll, SetLezart, tagBetoltes, dTag and MentesBtnClick.
    virtual void KezeloKitoltes(TTagTechFormKezelo& Kezelo) = 0;
};

// Makes a new editor of a technology; the program owns its form.
using TSzerkesztoGyar = std::function<TBeagyazhato*()>;
// A page builder of its own (the flexo editor's).
using TLapEpito = std::function<void(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                                     std::function<void(QObject* Sender)> Mentve, QObject* EventOwner)>;

// The editors register themselves when they land; a code without either
// embeds nothing.
void RegisterSzerkeszto(int Techkod, TSzerkesztoGyar Gyar);
void RegisterLapEpito(int Techkod, TLapEpito Epito);
void ClearRegistrations();

// The embedded-editor creator of a code: true when the record was filled;
// false, with the record untouched, when no editor of the code is there.
bool Letrehozas(int Techkod, TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                std::function<void(QObject* Sender)> Mentve, QObject* EventOwner);

// The host's record of a code, nullptr when none.
TTagTechFormKezelo* Kezelo(TTagTechFormKezelok& Kezelok, int Techkod);

// ---- new-part defaults

// The values a new part of the code gets, in the order they are set; empty
// for a code without defaults.
std::vector<std::pair<QString, QVariant>> UjTagErtekek(int Techkod, bool Csomagolo);
// Completes the new part row (in insert state, munka, techkod and gep set
// by the caller, who posts it).
void UjTagAlap(int Techkod, TDataSet* Tag, int Partnerkod);

}  // namespace TagBeagyazas
