// Copies of jobs (quote versions, job bags, templates, kits) and of single
// parts with every row that hangs on them, each copy in one transaction.
#include "gyekdata_masolas.h"

#include "gyekdata_mezok.h"
#include "gyekdatamodule.h"
#include "techkontrollerunit.h"

#include "communication/attachments/fajlok.h"
#include "communication/messages/tervixajanlatdata.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixrovid.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

using GyekMezok::Fd;
using GyekMezok::Ir;
using GyekMezok::IrHaVan;
using TervixCommonTools::AktUserKod;
using TervixCommonTools::IsBrokerProgram;
using TervixCommonTools::IsCsomagoloNyomda;
using TervixCommonTools::IsFlexoProgram;
using TervixCommonTools::IsNyomda1;
using TervixCommonTools::IsNyomda488;
using TervixCommonTools::IsNyomda5099;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsTekercsesTechKod;
using TervixCommonTools::Nyomda238Kod;
using TervixCommonTools::Nyomda251Kod;
using TervixCommonTools::Nyomda427Kod;
using TervixCommonTools::RowCopy;
using TervixRovid::THomokora;
using TervixNaplo::Naploz;

namespace GyekDataModule {

// The switches and installation checks are read at call time, so the list follows whatever is
// active when a copy starts. munkaktg and munka_dobozok go along under every installation. The
// list may name tables the database does not have, because VanTabla filters them just before the
// rows are copied.
QList<TMasolandoTabla> MunkaGyerekTablak()
{
    QList<TMasolandoTabla> t{{QStringLiteral("munkaktg"), QStringLiteral("kod"), QStringLiteral("id")},
                             {QStringLiteral("munka_dobozok"), QStringLiteral("munka"), QStringLiteral("kod")}};
    if (TechnologiaKapcsolok[3])
        t.append({QStringLiteral("munkalistaar"), QStringLiteral("kod"), QStringLiteral("id")});
    if (IsNyomda1())
        t.append({QStringLiteral("bemunka"), QStringLiteral("munka"), QStringLiteral("id")});
    if (IsBrokerProgram())
        t.append({QStringLiteral("munkaanyag"), QStringLiteral("munkaany_munkakod"), QStringLiteral("munkaany_kod")});
    if (TechnologiaKapcsolok[1])
        t.append({QStringLiteral("ktabla"), QStringLiteral("munka"), QStringLiteral("kod")});
    return t;
}

// TechKod is that of the source part, which its copy shares. For example, TechKod 10 adds tagpapir
// and 100 adds bortag, while the tables without a condition are listed for each technology.
QList<TMasolandoTabla> TagGyerekTablak(int TechKod)
{
    const TMasolandoTabla gepktg{QStringLiteral("taggepktg"), QStringLiteral("tag"), QStringLiteral("kod")};
    QList<TMasolandoTabla> t{{QStringLiteral("tagktg"), QStringLiteral("kod"), QStringLiteral("id")}};
    if (!IsNyomda(Nyomda238Kod()))
        t.append({QStringLiteral("tagstanc"), QStringLiteral("tag"), QStringLiteral("kod")});
    if (TechKod == 10 || TechKod == 12)
        t.append({QStringLiteral("tagpapir"), QStringLiteral("tag"), QStringLiteral("kod")});
    // once, also when both conditions hold
    if (TechKod == 40 || TechKod == 43 || TechnologiaKapcsolok[32])
        t.append(gepktg);
    if (TechKod == 100)
        t.append({QStringLiteral("bortag"), QStringLiteral("tag"), QStringLiteral("kod")});
    // TagMasolas looks for this table by name to reset the copied rows, so renaming the entry here
    // means changing the comparison there.
    t.append({QStringLiteral("szitatag"), QStringLiteral("tag"), QStringLiteral("kod")});
    t.append({QStringLiteral("kasirtag"), QStringLiteral("tag"), QStringLiteral("kod")});
    if (IsNyomda(Nyomda251Kod())) {
        t.append({QStringLiteral("szinek"), QStringLiteral("kod"), QStringLiteral("id")});
        t.append({QStringLiteral("bltag"), QStringLiteral("tag"), QStringLiteral("kod")});
    }
    if (TechnologiaKapcsolok[37] || IsFlexoProgram())
        t.append({QStringLiteral("flxkasiranyag"), QStringLiteral("tag"), QStringLiteral("kod")});
    if (IsNyomda488())
        t.append({QStringLiteral("tagbeepulo"), QStringLiteral("tagba_tag"), QStringLiteral("tagba_kod")});
    if (TechnologiaKapcsolok[33])
        t.append({QStringLiteral("tekfeltag"), QStringLiteral("tag"), QStringLiteral("kod")});
    // The die-cut box finishing row and the automatic-costing conditions
    // belong to the part as well.
    t.append({QStringLiteral("dbztag"), QStringLiteral("dbz_tag"), QStringLiteral("dbz_kod")});
    t.append({QStringLiteral("autokalk_feltetel"), QStringLiteral("tagkod"), QStringLiteral("id")});
    t.append({QStringLiteral("tagsorszam"), QStringLiteral("tag"), QStringLiteral("kod")});
    return t;
}

}  // namespace GyekDataModule

namespace {

// Tables the installation's schema has (the optional technologies' tables
// may be missing), asked once per table and process.
bool VanTabla(const QString& Tabla)
{
    // A negative answer is kept as well: a table created after it was first asked for stays out of
    // the copies until the process restarts.
    static QHash<QString, bool> van;
    auto it = van.constFind(Tabla);
    if (it == van.constEnd())
        it = van.insert(Tabla, TervixQuery::TableExists(Tabla));
    return it.value();
}

// A table missing from the schema is skipped without a message, so an installation without an
// optional technology can still copy its jobs.
void GyerekekMasolasa(const QList<GyekDataModule::TMasolandoTabla>& Tablak, int Regi, int Uj)
{
    for (const GyekDataModule::TMasolandoTabla& t : Tablak)
        if (VanTabla(t.Tabla))
            RowCopy(t.Tabla, t.Szulo, t.Kulcs, Regi, Uj);
}

bool TekercsesTech(int TechKod) { return IsTekercsesTechKod(TechKod); }

}  // namespace

// Creates each copy query on first use and keeps it for the later copies. The job and part queries
// are given their key column and sequence; the copy routines read the new code from the duplicated
// row before posting it. Both list queries are ordered by key: this fixes the order in which parts
// are copied and lets the component rows be matched by position.
void TGyekData::MasoloQueryk()
{
    if (!CopyMunka)
        CopyMunka = CreateTervixQuery(this, QStringLiteral("select * from munka where kod=:kod"), true,
                                      QStringLiteral("kod"), QStringLiteral("munka_kod_seq"));
    if (!CopyMunkaTagLista)
        // The query outlives a change of installation, so it always carries
        // the parent column the part tree's copy reads.
        CopyMunkaTagLista = CreateTervixQuery(
            this, QStringLiteral("select kod, fixpld, megj, tipus, tag_parent, techkod from tag where munka =:kod order by kod"));
    if (!CopyTag)
        CopyTag = CreateTervixQuery(this, QStringLiteral("select * from tag where kod=:kod"), true, QStringLiteral("kod"),
                                    QStringLiteral("tag_kod_seq"));
    if (!CopyMunkaKomponens)
        CopyMunkaKomponens = CreateTervixQuery(
            this,
            QStringLiteral(" select munkakomp.* from munkakomp where mkomp_munkakod=:kod  and mkomp_x_aktiv=true order by mkomp_kod"),
            true, QStringLiteral("mkomp_kod"));
}

// While a job copy runs, the text goes to the list of the outermost VerzioMasolas, so no dialog
// holds up the open transaction. With no list set, as when a single part is copied, it is shown at
// once.
void TGyekData::Uzenet(const QString& Text)
{
    if (FHalasztottUzenetek)
        FHalasztottUzenetek->append(Text);
    else
        frmTervixMsgDialog::TervixShowMessage(Text);
}

// Copies job Mit and returns the code of the new job, or -1 when the source is not found. aKod is
// written to Ajanlat and TKod to Taska; a negative VKod keeps the source's Verzio. The order is
// the job row, its child tables, the technology hook, the parts and last the component jobs, since
// everything after the first step needs the new code. It calls itself for component jobs.
int TGyekData::VerzioMasolas(int Mit, int aKod, int TKod, int VKod, bool AFixPldWarning)
{
    THomokora homokora;
    MasoloQueryk();
    if (!TervixQuery::ReopenByParam(CopyMunka, QStringLiteral("kod"), Mit, true)) {
        CopyMunka->Close();
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A verzió nem található!"));
        return -1;
    }
    // The messages of the copy (also of nested copies) are shown once it is
    // committed; the outermost copy owns the list.
    QStringList uzenetek;
    // Null here means this call is the outermost one. A nested call finds the list already set and
    // leaves it in place.
    QStringList* kulso = FHalasztottUzenetek;
    if (!kulso)
        FHalasztottUzenetek = &uzenetek;
    // Puts the earlier pointer back on every way out, exceptions included. Without it the member
    // would go on pointing at the local list after this function has ended. It is declared after
    // the list and is therefore destroyed before it.
    struct TVissza {
        QStringList*& Cel;
        QStringList* Ertek;
        ~TVissza() { Cel = Ertek; }
    } vissza{FHalasztottUzenetek, kulso};

    QString figyelmeztetes;
    int ujkod = -1;
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    {
        // Both values are taken before the row is duplicated, because kelt is overwritten with the
        // present time below. The null flag keeps a job without a date from being taken for a very
        // old one. With a source dated 100 days back the price reminder appears, with one dated 30
        // days back it does not.
        const bool vanKelt = !Fd(CopyMunka, "kelt")->IsNull();
        const TDateTime forrasKelt = Fd(CopyMunka, "kelt")->AsDateTime();
        CopyMunka->DupeRekord();
        Ir(CopyMunka, "Taska", TKod);
        Ir(CopyMunka, "Ajanlat", aKod);
        // A negative VKod leaves the version number that was duplicated from the source.
        if (VKod >= 0)
            Ir(CopyMunka, "Verzio", VKod);
        if (!IsNyomda5099())
            Ir(CopyMunka, "Kitotal", 0);
        Ir(CopyMunka, "allapot", 0);
        Ir(CopyMunka, "Lezart", false);
        Ir(CopyMunka, "userkod", AktUserKod);
        Ir(CopyMunka, "kelt", QDateTime::currentDateTime());
        // Memo and title are dropped only when a positive TKod is given; component jobs are copied
        // with -99 and keep theirs.
        if (TKod > 0) {
            Fd(CopyMunka, "memo")->Clear();
            Fd(CopyMunka, "cim")->Clear();
        }
        if (IsNyomda1()) {
            IrHaVan(CopyMunka, "kamuar", false);
            Ir(CopyMunka, "Ok", false);
            IrHaVan(CopyMunka, "BEMONDVA", false);
            Ir(CopyMunka, "egyeb", 2);
            // The source version's date decides: the copy is dated now.
            if (aKod > 0 && vanKelt && forrasKelt < Date() - 90)
                Uzenet(QStringLiteral("Aktualizálja a papír árat!"));
        }
        // The duplicated row already carries its new key before Post. The code is kept in a
        // variable because the query is closed and reopened for other jobs later.
        ujkod = Fd(CopyMunka, "kod")->AsInteger();
        CopyMunka->Post();
    }
    // Read before the query closes; it decides further down whether the job has component jobs to
    // copy.
    const int techkod = Fd(CopyMunka, "mun_techkod")->AsInteger();
    CopyMunka->Close();

    GyerekekMasolasa(GyekDataModule::MunkaGyerekTablak(), Mit, ujkod);
    // The hook runs inside the transaction, after the child tables and before the parts, so it can
    // count on the new job row but not on any copied part. Both the controller and its callback
    // may be unset.
    if (GyekDataModule::TechKontroller && GyekDataModule::TechKontroller->OnCopyMunka())
        GyekDataModule::TechKontroller->OnCopyMunka()(Mit, ujkod);

    // Here the parts form a tree whose parent and master codes must point at the new parts;
    // elsewhere they are copied as a flat list.
    if (IsNyomda488()) {
        TagFaMasolas(Mit, ujkod);
    } else {
        // The list is read whole first: the parts' own copies reuse the
        // module's queries.
        TervixQuery::ReopenByParam(CopyMunkaTagLista, QStringLiteral("kod"), Mit, true);
        struct TTag {
            int Kod, TechKod;
            bool FixPld;
            QString Tipus;
        };
        QList<TTag> tagok;
        for (CopyMunkaTagLista->First(); !CopyMunkaTagLista->Eof(); CopyMunkaTagLista->Next()) {
            QString tipus;
            // Without the GUI module the type text stays empty and the warning below names no
            // type.
            if (GuiAdatmodul)
                GuiAdatmodul->TagTipusLeiras(CopyMunkaTagLista, tipus);
            tagok.append({Fd(CopyMunkaTagLista, "kod")->AsInteger(), Fd(CopyMunkaTagLista, "techkod")->AsInteger(),
                          Fd(CopyMunkaTagLista, "fixpld")->AsBoolean(), tipus});
        }
        CopyMunkaTagLista->Close();
        for (const TTag& t : tagok) {
            // The flat copy resets the part's state fields and passes neither parent nor master.
            const int ujtag = TagMasolas(t.Kod, ujkod, true, -1, -1);
            if (IsNyomda1())
                Fajlok::FajlokMasolasa(QStringLiteral("TAG"), t.Kod, ujtag);
            // Roll technologies are left out because GetTagMennyiseg ignores fixpld for them. The
            // leading line break of the first entry is trimmed before the text is shown.
            if (AFixPldWarning && t.FixPld && !TekercsesTech(t.TechKod))
                figyelmeztetes += QLatin1Char('\r') + QStringLiteral("Fix mennyiség: ") + t.Tipus;
        }
    }

    if (IsCsomagoloNyomda() && techkod == 70) {
        // The copied rows still name the source's component jobs at this point. The query opened
        // next returns only the active ones; the others are left as RowCopy made them.
        RowCopy(QStringLiteral("munkakomp"), QStringLiteral("mkomp_munkakod"), QStringLiteral("mkomp_kod"), Mit, ujkod);
        TervixQuery::ReopenByParam(CopyMunkaKomponens, QStringLiteral("kod"), ujkod, true);
        // The codes are collected before any component is copied, because a component may have
        // components itself and the nested call would then reopen this same query.
        QList<int> komponensek;
        for (CopyMunkaKomponens->First(); !CopyMunkaKomponens->Eof(); CopyMunkaKomponens->Next())
            komponensek << Fd(CopyMunkaKomponens, "mkomp_almunkakod")->AsInteger();
        // Each component job is copied first, then its row points at the copy.
        QList<int> ujak;
        // The -99 values attach the component to no offer and keep its memo and title, while VKod
        // gives it the same version number as the main job.
        for (int k : komponensek)
            ujak << VerzioMasolas(k, -99, -99, VKod, false);
        TervixQuery::ReopenByParam(CopyMunkaKomponens, QStringLiteral("kod"), ujkod, true);
        // The reopened query returns the rows in the same mkomp_kod order, so the i-th new code
        // belongs to the i-th row. If the rows named jobs 10 and 11, copied as 50 and 51, the
        // first row now gets 50 and the second 51.
        for (int i = 0; !CopyMunkaKomponens->Eof() && i < ujak.size(); CopyMunkaKomponens->Next(), ++i) {
            CopyMunkaKomponens->Edit();
            Ir(CopyMunkaKomponens, "mkomp_almunkakod", ujak[i]);
            CopyMunkaKomponens->Post();
        }
        CopyMunkaKomponens->Close();
    }
    tr.Commit();

    // Only the outermost call shows messages, and only after its commit. The pointer is cleared
    // first, so anything reported from here on is displayed directly instead of being added to the
    // list being walked.
    if (!kulso) {
        FHalasztottUzenetek = nullptr;
        for (const QString& u : uzenetek)
            frmTervixMsgDialog::TervixShowMessage(u);
        if (!figyelmeztetes.trimmed().isEmpty())
            frmTervixMsgDialog::TervixShowMessage(figyelmeztetes.trimmed());
    } else if (!figyelmeztetes.trimmed().isEmpty()) {
        kulso->append(figyelmeztetes.trimmed());
    }
    return ujkod;
}

// Copies the part tree of job Mit under UjMunka in two passes. The first copies the parts from the
// top down while TagMasolas records each old and new code in VerzioMasolastagkod; the second uses
// that map to redirect the built-in part rows.
void TGyekData::TagFaMasolas(int Mit, int UjMunka)
{
    Naploz(QStringLiteral("VQNX Tag másolások kezdete."));
    // The map must start empty and open: TagMasolas adds to it only while it is active, and pairs
    // from an earlier copy would redirect rows to the wrong job's parts.
    VerzioMasolastagkod->Close();
    VerzioMasolastagkod->CreateDataSet();
    TervixQuery::ReopenByParam(CopyMunkaTagLista, QStringLiteral("kod"), Mit, true);
    QList<QPair<int, int>> tagok;  // code, parent in list order
    for (CopyMunkaTagLista->First(); !CopyMunkaTagLista->Eof(); CopyMunkaTagLista->Next())
        tagok.append({Fd(CopyMunkaTagLista, "kod")->AsInteger(), Fd(CopyMunkaTagLista, "tag_parent")->AsInteger()});
    CopyMunkaTagLista->Close();
    QList<int> kezdok;
    // A tag_parent of -1 marks a top part. The copying starts from these, so a part whose parent
    // chain does not lead to one is not reached.
    for (const auto& t : tagok)
        if (t.second == -1) {
            Naploz(QStringLiteral("Kezdő tag kód: ") + QString::number(t.first));
            kezdok << t.first;
        }
    // Every part below a top part, depth first in list order, each copy
    // under the copy of its parent; a part is copied once even when the
    // chain loops.
    QSet<int> masolt;
    // Regi is the old part whose children are wanted, Uj its copy and UjFo the copy of the top
    // part, which stays the same all the way down. With 10 on top, 11 under 10 and 12 under 11,
    // copied as 20, 21 and 22, part 12 gets parent 21 and master 20.
    std::function<void(int, int, int)> alatta = [&](int Regi, int Uj, int UjFo) {
        for (const auto& t : tagok) {
            if (t.second != Regi || masolt.contains(t.first))
                continue;
            // Marked before the descent, otherwise a looping chain would recurse without end.
            masolt.insert(t.first);
            Naploz(QStringLiteral("   Altag másolás. Kód: ") + QString::number(t.first));
            const int uj = TagMasolas(t.first, UjMunka, false, Uj, UjFo);
            alatta(t.first, uj, UjFo);
        }
    };
    for (int k : kezdok) {
        Naploz(QStringLiteral("Sor másolás. Kód: ") + QString::number(k));
        masolt.insert(k);
        // A top part is passed no parent, so its copy keeps -1 and TagMasolas makes it its own
        // master.
        const int uj = TagMasolas(k, UjMunka, false, -1, -1);
        alatta(k, uj, uj);
    }
    Naploz(QStringLiteral("Sor másolás vége. Beépülő kezd"));
    // This has to wait until all parts are copied, since a row may refer to a part that comes
    // later in the order.
    TervixQuery::ReopenByParam(VQNXBeepulo, QStringLiteral("kod"), UjMunka, true);
    for (VQNXBeepulo->First(); !VQNXBeepulo->Eof(); VQNXBeepulo->Next()) {
        TField* f = Fd(VQNXBeepulo, "tagba_tagkod");
        // The copied row still holds the old part code. A null, or a code that is not among the
        // parts just copied, stays unchanged.
        if (!f->IsNull() && VerzioMasolastagkod->Locate(QStringLiteral("regi"), f->AsInteger())) {
            VQNXBeepulo->Edit();
            f->SetAsInteger(Fd(VerzioMasolastagkod, "uj")->AsInteger());
            VQNXBeepulo->Post();
        }
    }
    VQNXBeepulo->Close();
    Naploz(QStringLiteral("Beépülő vége."));
}

// Copies one part with its child rows into job munkakod and returns the new part code, or -1 when
// the part is not found. tagreset clears the two state fields. AUjParent and AUJMaster are codes
// of already copied parts, so a parent must be copied before its children; -1 means none is given.
int TGyekData::TagMasolas(int tagkod, int munkakod, bool tagreset, int AUjParent, int AUJMaster)
{
    MasoloQueryk();
    if (!TervixQuery::ReopenByParam(CopyTag, QStringLiteral("kod"), tagkod, true)) {
        CopyTag->Close();
        return -1;
    }
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    CopyTag->DupeRekord();
    const int ujkod = Fd(CopyTag, "kod")->AsInteger();
    Ir(CopyTag, "Munka", munkakod);
    if (tagreset) {
        Ir(CopyTag, "lallapot", 0);
        Ir(CopyTag, "pallapot", 0);
    }
    // Must come before the master is set, because the next step tests the tag_parent of the new
    // row.
    if (AUjParent > 0)
        Ir(CopyTag, "tag_parent", AUjParent);
    // A top part becomes its own master with its new code; any other part takes the master passed
    // in. When none is passed, it keeps the master code duplicated from the source.
    if (IsNyomda488()) {
        if (Fd(CopyTag, "tag_parent")->AsInteger() == -1)
            Ir(CopyTag, "tag_masterkod", ujkod);
        else if (AUJMaster >= 0)
            Ir(CopyTag, "tag_masterkod", AUJMaster);
    }
    // Both values are needed after the query has been closed: the technology selects the child
    // tables, the allowance flag triggers the message at the end.
    const int techkod = Fd(CopyTag, "techkod")->AsInteger();
    const bool hozzalek = Fd(CopyTag, "fixzu")->AsBoolean() || Fd(CopyTag, "PLUSHOZ")->AsFloat() != 0;
    CopyTag->Post();
    CopyTag->Close();
    // Feeds the old-to-new map that TagFaMasolas uses for the built-in part rows.
    if (IsNyomda488() && VerzioMasolastagkod->Active()) {
        VerzioMasolastagkod->Append();
        Ir(VerzioMasolastagkod, "regi", tagkod);
        Ir(VerzioMasolastagkod, "uj", ujkod);
        VerzioMasolastagkod->Post();
    }
    for (const GyekDataModule::TMasolandoTabla& t : GyekDataModule::TagGyerekTablak(techkod)) {
        if (!VanTabla(t.Tabla))
            continue;
        RowCopy(t.Tabla, t.Szulo, t.Kulcs, tagkod, ujkod);
        // The copied rows start again at state 0, except under this one installation, which keeps
        // the source's state.
        if (t.Tabla == QLatin1String("szitatag") && !IsNyomda(Nyomda251Kod()))
            TervixQuery::ExecSQLParams(QStringLiteral("update szitatag set allapot=0 where tag=:kod"), {QStringLiteral("kod")},
                                       {ujkod});
    }
    // The part's own pictures (no other record's of the same number).
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into tervixkep (tvxkep_tipus, tvxkep_adat, tvxkep_kep) select tvxkep_tipus, :uj, tvxkep_kep"
                       " from tervixkep where tvxkep_tipus='TAG' and tvxkep_adat=:regi order by tvxkep_kod"),
        {QStringLiteral("uj"), QStringLiteral("regi")}, {ujkod, tagkod});
    // The machine extras of the roll finishing machines hang on the
    // negated part code.
    if (GyekDataModule::TechnologiaKapcsolok[33] && VanTabla(QStringLiteral("taggepktg")))
        RowCopy(QStringLiteral("taggepktg"), QStringLiteral("tag"), QStringLiteral("kod"), -tagkod, -ujkod);
    tr.Commit();
    // Within a job copy the message waits in the list for the outer commit; for a single part it
    // appears now, after this function's own commit.
    if (IsNyomda(Nyomda427Kod()) && hozzalek)
        Uzenet(QStringLiteral("Fix vagy plusz hozzálék!"));
    return ujkod;
}

// One dataset serves all calls, so a pointer from an earlier call shows the new offer after the
// next one. The result of the reopening is not passed on: a caller must be prepared for a dataset
// without a row.
TTervixAjanlatData* TGyekData::AjanlatData(int kod, bool ForceRefresh)
{
    if (!FAjanlatData) {
        FAjanlatData = new TTervixAjanlatData(this);
        FAjanlatData->SQL()->SetText(QStringLiteral("select * from Ajanlat where szam=:kod"));
    }
    TervixQuery::ReopenByParam(FAjanlatData, QStringLiteral("kod"), kod, ForceRefresh);
    return FAjanlatData;
}
