/*
 * Holds the fields a letter template can use and fills in their values. The two list functions add
 * a fixed set of fields to a TSablonSzovegAlapObjektum, which owns the items, and RenderText walks
 * those items to replace placeholders with values looked up by Mezonev. AddIt only appends, so
 * filling the same object twice would list its fields twice.
 */
#include "communication/letters/sablonszovegtipusok.h"

#include "platform/core/strutils.h"

TSablonSzovegAlapObjektum::TSablonSzovegAlapObjektum(QObject* aOwner) : QObject(aOwner) {}

TSablonSzovegAlapObjektum::~TSablonSzovegAlapObjektum() = default;

// The list keeps ownership. The returned pointer stays valid when the vector grows, because only
// the unique_ptr moves and not the item.
TSablonSzovegTetel* TSablonSzovegAlapObjektum::AddIt(const QString& aMezonev, const QString& aNev,
                                                     const QString& aLeiras, int aSpecKod)
{
    auto t = std::make_unique<TSablonSzovegTetel>();
    t->Mezonev = aMezonev;
    t->Megnevezes = aNev;
    t->Leiras = aLeiras;
    t->SpecKod = aSpecKod;
    // After the move t is empty, so the pointer to return is taken from the list.
    FList.push_back(std::move(t));
    return FList.back().get();
}

QString TSablonSzovegAlapObjektum::RenderText(const QString& aSablon, const TKXKeyValueArray& Ertekek) const
{
    QList<std::pair<QString, QString>> cserek;
    for (const auto& t : FList) {
        // With Mezonev taskaszam and the value 123 the pair is "{{TASKASZAM}}" and "123". A key
        // missing from Ertekek falls back to Alapertek; if that was never set, it is an invalid
        // QVariant with empty text, so the placeholder is replaced by nothing.
        const QVariant v = kxsystools::KeyValueExists(t->Mezonev, Ertekek)
                               ? kxsystools::KeyValueGet(t->Mezonev, Ertekek)
                               : t->Alapertek;
        cserek.append({QStringLiteral("{{") + t->Mezonev.toUpper() + QStringLiteral("}}"), v.toString()});
    }
    return StringReplaceMulti(aSablon, cserek, rfReplaceAll | rfIgnoreCase);
}

namespace SablonSzovegTipusok {

namespace {

struct TMezo {
    const char* Mezonev;
    const char* Nev;
    int SpecKod;
};

// Leiras is passed empty and Alapertek is left unset for the fields added this way.
void Feltoltes(TSablonSzovegAlapObjektum* Lista, std::initializer_list<TMezo> Mezok)
{
    for (const TMezo& m : Mezok)
        Lista->AddIt(QString::fromUtf8(m.Mezonev), QString::fromUtf8(m.Nev), QString(), m.SpecKod);
}

}  // namespace

// The third value is a TSablonSpecKod: c_meret with 5 is skMeret and is shown as "{{Méret}}". The
// key felhasznalo occurs twice, as the user's name (4) and as the signature (8), so these two
// differ only in display name and code.
void TaskaLevelMezok(TSablonSzovegAlapObjektum* Lista)
{
    Feltoltes(Lista, {{"taskaszam", "Táskaszám", 0},
                      {"partnernev", "Megrendelő", 0},
                      {"cim", "Munka címe", 0},
                      {"kontaktnev", "Kontakt neve", 0},
                      {"rendszam", "Rendelési szám", 0},
                      {"kalkszam", "Kalkuláció száma", 0},
                      {"anyagle", "Anyagleadás", 1},
                      {"szallitas", "Szállítás", 1},
                      {"imphatarido", "Imprimálás határidő", 2},
                      {"pld", "Példányszám", 0},
                      {"c_meret", "Méret", 5},
                      {"oldal", "Terjedelem", 0},
                      {"kottipus", "Kötészet", 0},
                      {"suly", "Terméksúly", 0},
                      {"tobbletdb", "Többletpéldány", 0},
                      {"diszpolista", "Diszpó lista", 6},
                      {"allapotnev", "Állapot", 0},
                      {"termekdijnev", "Termékdíjkategória", 0},
                      {"problemak", "Probléma lista", 7},
                      {"gyekes", "Gyekes", 0},
                      {"date", "Dátum", 3},
                      {"felhasznalo", "Felhasználó", 4},
                      {"felhasznalo", "Felhasználó - aláírás", 8},
                      {"reszdatum", "Részszállítás", 1},
                      {"nyomasd", "Nyomás kezdete", 1},
                      {"fizmod", "Fizetési mód", 0},
                      {"bruttoar", "Bruttó ár", 9}});
}

// Uses the codes 0 to 5 only. Here anyagle is a date and anyagle_nev a contact's name, hence the
// two separate keys.
void CTPLevelMezok(TSablonSzovegAlapObjektum* Lista)
{
    Feltoltes(Lista, {{"taskaszam", "Táskaszám", 0},
                      {"partnernev", "Megrendelő", 0},
                      {"cim", "Munka címe", 0},
                      {"kontaktnev", "Kontakt neve", 0},
                      {"anyagle_nev", "Anyagleadás kontakt neve", 0},
                      {"imprimalasnev", "Imprimálás kontakt neve", 0},
                      {"imphatarido", "Imprimálás határidő", 2},
                      {"pld", "Példányszám", 0},
                      {"c_meret", "Méret", 5},
                      {"oldal", "Terjedelem", 0},
                      {"kottipus", "Kötészet", 0},
                      {"rendszam", "Rendelési szám", 0},
                      {"anyagle", "Anyagleadás", 1},
                      {"szallitas", "Szállítás", 1},
                      {"allapotnev", "Állapot", 0},
                      {"gyekes", "Gyekes", 0},
                      {"date", "Dátum", 3},
                      {"felhasznalo", "Felhasználó", 4}});
}

}  // namespace SablonSzovegTipusok
