/*
 * Keeps the state codes in one constant array and answers questions about them in two ways.
 * Usability is read straight from the array, while names come from a data set that is built from
 * it on first use and then shared. That shared table lives until it is freed, and a later name
 * lookup builds it again.
 */
#include "stock/items/valuation/tekercsallapotok.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <memory>

namespace {

struct TAllapot {
    int Kod;
    const char* Nev;
    bool Hasznalhato;
};

// A new state needs just a row here; the table, the list and the usability test follow from it.
const TAllapot Allapotok[] = {
    {0, "inaktív", false},
    {1, "aktív", true},
    {5, "kiadva", true},
    {10, "törölt", false},
    {50, "gyártásközi", false},
    {60, "táskához rendelve", true},
    {70, "géphez leforgatva", true},
    {72, "gépre rakva", true},
    {90, "selejtezve, döntésre vár", true},
    {91, "leselejtezett", false},
    {92, "ellenőrzésre vár", true},
};

// Returns a reference to the holder itself, so callers can fill it, test it or reset it.
std::unique_ptr<TClientDataSet>& Tabla()
{
    static std::unique_ptr<TClientDataSet> t;
    return t;
}

}  // namespace

namespace TekercsAllapotok {

// Read-only is lifted first so that a data set filled earlier can be rebuilt, and set again after
// the last Post.
void TekercsAllapotokTabla(TClientDataSet* DataSet)
{
    DataSet->Close();
    DataSet->SetReadOnly(false);
    DataSet->FieldDefs().Clear();
    DataSet->IndexDefs().Clear();
    DataSet->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    DataSet->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    DataSet->IndexDefs().Add(QStringLiteral("pri"), QStringLiteral("kod"), ixPrimary);
    DataSet->CreateDataSet();
    for (const TAllapot& a : Allapotok) {
        DataSet->Append();
        DataSet->FieldByName(QStringLiteral("kod"))->SetAsInteger(a.Kod);
        DataSet->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(a.Nev));
        DataSet->Post();
    }
    DataSet->First();
    DataSet->SetReadOnly(true);
}

QString TekercsAllapotNev(int Kod)
{
    if (!Tabla()) {
        Tabla() = std::make_unique<TClientDataSet>();
        TekercsAllapotokTabla(Tabla().get());
    }
    TClientDataSet* t = Tabla().get();
    if (t->Locate(QStringLiteral("kod"), Kod, {}))
        return t->FieldByName(QStringLiteral("nev"))->AsString();
    return QString();
}

void HasznalhatoTekercsAllapotLista(QStringList& Lista)
{
    Lista.clear();
    for (const TAllapot& a : Allapotok)
        if (a.Hasznalhato)
            Lista << QString::number(a.Kod);
}

// An unknown code counts as not usable.
bool TekercsAllapotHasznalhato(int Kod)
{
    for (const TAllapot& a : Allapotok)
        if (a.Kod == Kod)
            return a.Hasznalhato;
    return false;
}

QString HasznalhatoTekercsAllapotok()
{
    QStringList l;
    HasznalhatoTekercsAllapotLista(l);
    return l.join(QLatin1Char(','));
}

// Uzenet is cleared for other codes, so no earlier text survives in it.
bool TekercsSelejtDontesUzenet(int Kod, QString& Uzenet)
{
    if (Kod == 90) {
        Uzenet = QStringLiteral("A tekercs selejtezés miatt döntésre vár, így nem használható!");
        return true;
    }
    Uzenet.clear();
    return false;
}

void TekercsAllapotTablaFelszabaditas() { Tabla().reset(); }

}  // namespace TekercsAllapotok
