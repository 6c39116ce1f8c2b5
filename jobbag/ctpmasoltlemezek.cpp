/*
 * Keeps, for each sheet of a job bag's parts, the marks for plates made and copied on both sides,
 * and derives the plate states from them. TaskaMasoltLemezek() opens the window, which generates
 * the rows when an editor first opens a job bag without any. Edits go to the masolas table, and
 * after the window is gone SetTaskaMasoltLemez() reads that table again, so the database is the
 * only link between the two steps. Without the right to edit, neither rows nor states are touched.
 */
#include "jobbag/ctpmasoltlemezek.h"

#include "communication/followup/todolezaras.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/tagplallapot.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include "hooks/productionhooks.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace ctpmasoltlemezek {

// Only the two copy marks count towards 3, so a row copied on both sides is complete even without
// its plate marks. With one such row and a second one that has just Lemez1, the result is 13.
int LemezAllapot(const QList<TMasolasSor>& Sorok)
{
    // Without this exit mind would keep its starting value and a part without rows would come out
    // as 3.
    if (Sorok.isEmpty())
        return 0;
    bool mind = true, jel = false;
    for (const TMasolasSor& s : Sorok) {
        mind = mind && s.Masol1 && s.Masol2;
        jel = jel || s.Lemez1 || s.Lemez2 || s.Masol1 || s.Masol2;
    }
    return mind ? 3 : jel ? 13 : 0;
}

// For the second of four sheets with Szin1 4 and Szin2 1 the name ends in "4 forma 4+1 [2.]". The
// type name in front comes from the row itself in the Csalad1 profile, otherwise from
// GuiAdatmodul, and is empty when that module is absent.
QString SorNev(TDataSet* Tag, int N, int Index)
{
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    auto i = [Tag](const char* m) { return Tag->FieldByName(QString::fromLatin1(m))->AsInteger(); };
    QString nev;
    if (csalad1)
        nev = Tag->FieldByName(QStringLiteral("TipusNev"))->AsString();
    else if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, nev);
    nev += QStringLiteral(" ") + QString::number(N) + QStringLiteral(" forma ") + QString::number(i("Szin1")) +
           QStringLiteral("+") + QString::number(i("Szin2"));
    // The second pair of colour counts is added just when it is not zero: Szin12 1 and Szin22 0
    // give " / 1+0".
    if (csalad1 && i("Szin12") + i("Szin22") > 0)
        nev += QStringLiteral(" / ") + QString::number(i("Szin12")) + QStringLiteral("+") + QString::number(i("Szin22"));
    return nev + QStringLiteral(" [") + QString::number(Index) + QStringLiteral(".]");
}

void SetTaskaMasoltLemez(int Taska)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<int, void (*)(int*)> kurzor(nullptr, [](int*) { QApplication::restoreOverrideCursor(); });
    const QString elo = QStringLiteral("SetTaskaMasoltLemez > SetTagLemezAllapot > ");
    // The commit is reached only when each part went through. An error is logged and goes no
    // further, and the steps for the job bag below still run.
    try {
        TPgTransaction tr(GlobalPgConnection.data());
        Naploz(elo + QStringLiteral("TR Begin"));
        std::unique_ptr<TTervixQuery> tagok(CreateTervixQuery(
            nullptr, QStringLiteral("select tag.kod, tag.lallapot from munka inner join tag on tag.munka=munka.kod"
                                    " where munka.taska=:taska order by tag.kod")));
        tagok->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
        tagok->Open();
        // One query serves all the parts; it is reopened with the next part's number on each
        // round.
        std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(nullptr, QStringLiteral("SELECT * FROM masolas WHERE tag=:tag")));
        for (; !tagok->Eof(); tagok->Next()) {
            const int tag = tagok->FieldByName(QStringLiteral("kod"))->AsInteger();
            TervixQuery::ReopenByParam(sorok.get(), QStringLiteral("tag"), tag, true);
            QList<TMasolasSor> lista;
            for (; !sorok->Eof(); sorok->Next())
                lista << TMasolasSor{sorok->FieldByName(QStringLiteral("lemez1"))->AsBoolean(),
                                     sorok->FieldByName(QStringLiteral("lemez2"))->AsBoolean(),
                                     sorok->FieldByName(QStringLiteral("masol1"))->AsBoolean(),
                                     sorok->FieldByName(QStringLiteral("masol2"))->AsBoolean()};
            const int allapot = LemezAllapot(lista);
            // A result of 0 doesn't take a state back: a part at 13 whose marks were all cleared
            // stays at 13. An unchanged state is skipped too, while a part at 3 whose rows now
            // call for 13 is changed.
            if (allapot == 0 || allapot == tagok->FieldByName(QStringLiteral("lallapot"))->AsInteger())
                continue;
            // As 0 was skipped above, the third argument is true for 3 and false for 13.
            TagPLAllapot::TagLemezAllapotModositas(tag, allapot, allapot != 13, QString());
        }
        tr.Commit();
        Naploz(elo + QStringLiteral("TR Commited"));
    } catch (const std::exception& e) {
        NaplozHiba(elo + QString::fromUtf8(e.what()));
    }
    // Asked of the table for the whole job bag, independently of the part states above. Plate
    // marks alone decide about raising the job bag's state, while the to-do is also set by copy
    // marks; the second question is asked only when there is no plate mark.
    const bool lemez = TervixQuery::SQLHasRows(
        QStringLiteral("select 1 from masolas where taska=:taska and (lemez1 or lemez2)"), {QStringLiteral("taska")}, {Taska});
    const bool barmi = lemez || TervixQuery::SQLHasRows(
                                    QStringLiteral("select 1 from masolas where taska=:taska and (masol1 or masol2)"),
                                    {QStringLiteral("taska")}, {Taska});
    // The job bag is only raised: from a state below 3, a missing one counting as 0. One that is
    // already further on is left alone.
    if (lemez && GuiAdatmodul &&
        TervixQuery::SQLHasRows(QStringLiteral("select 1 from taska where szam=:taska and coalesce(allapot, 0) < 3"),
                                {QStringLiteral("taska")}, {Taska})) {
        try {
            GuiAdatmodul->TaskaAllapotAllitas(Taska, 3, false, false);
        } catch (const std::exception& e) {
            // Logged and not passed on, so that the to-do is still set below.
            NaplozHiba(elo + QString::fromUtf8(e.what()));
        }
    }
    if (barmi)
        TodoLezaras::TaskaTodoAllapotBeallitasa(Taska, 1, 3);
}

void TaskaMasoltLemezek(int Taska)
{
    const bool jog = TervixJogok::VanJogosultsag(44);
    std::unique_ptr<TctpmasoltlemezekForm, TFormDeleter> f(CreateForm<TctpmasoltlemezekForm>(nullptr));
    f->Megnyitas(Taska, jog);
    f->ShowModal();
    // The form goes first, with its queries. Its last edited row was posted in DoClose(), so the
    // recalculation reads the final marks.
    f.reset();
    if (jog)
        SetTaskaMasoltLemez(Taska);
}

}  // namespace ctpmasoltlemezek

TctpmasoltlemezekForm::TctpmasoltlemezekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The left joins keep the rows of a part without a machine. Ordering by part and then by row
    // number shows the sheets in the order they were generated.
    Masolas = CreateTervixQuery(this,
                                QStringLiteral("select masolas.*, gep.nev as gepnev  from masolas "
                                               "left join tag on tag.kod=masolas.tag "
                                               "left join gep on tag.gep=gep.kod "
                                               "where taska=:taska "
                                               "order by tag, masolas.kod"),
                                true, QStringLiteral("kod"), QStringLiteral("masolas_kod_seq"));
    Masolas->setObjectName(QStringLiteral("Masolas"));
    // The inner join leaves out parts without a machine, and SorokGeneralasa() makes no rows for
    // those, as it walks this query.
    tagok = CreateTervixQuery(this, QStringLiteral("select tag.*, gep.nev as gepnev from munka "
                                                   "inner join tag on tag.munka=munka.kod "
                                                   "inner join gep on gep.kod=tag.gep "
                                                   "where munka.taska=:taska "
                                                   "order by kod"));
    tagok->setObjectName(QStringLiteral("tagok"));
    dsMasolas = new TDataSource(this);
    dsMasolas->SetDataSet(Masolas);
    dsTagok = new TDataSource(this);
    dsTagok->SetDataSet(tagok);
    setupUi(this);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsMasolas,
                                    {{"", "nev", "Forma"},
                                     {"", "gepnev", "Gép"},
                                     {"", "lemez1", "Lemezre E"},
                                     {"", "lemez2", "Lemezre H"},
                                     {"", "masol1", "Másolva E"},
                                     {"", "masol2", "Másolva H"}});
    btnBezaras->SetModalResult(mrCancel);
}

TctpmasoltlemezekForm::~TctpmasoltlemezekForm() = default;

void TctpmasoltlemezekForm::Megnyitas(int Taska, bool ASzerkesztheto)
{
    FTaska = Taska;
    Szerkesztheto = ASzerkesztheto;
    // The parts are opened before the rows, because SorokGeneralasa() below needs them.
    TervixQuery::ReopenByParam(tagok, QStringLiteral("taska"), Taska, true);
    TervixQuery::ReopenByParam(Masolas, QStringLiteral("taska"), Taska, true);
    if (!Szerkesztheto)
        return;
    TableView1->OptionsData.Editing = true;
    TableView1->OptionsSelection.CellSelect = true;
    // The first two columns, name and machine, stay locked and the four marks can be ticked. This
    // goes by position, so it depends on the column order given in the constructor.
    for (int i = 0; i < 2; ++i)
        TableView1->Columns(i)->Options.Editing = false;
    // Rows are made only when there are none, so sheets added to a part later get no row here. The
    // reopening is needed because the inserts bypass Masolas.
    if (Masolas->IsEmpty()) {
        SorokGeneralasa();
        TervixQuery::ReopenByParam(Masolas, QStringLiteral("taska"), Taska, true);
    }
}

void TctpmasoltlemezekForm::SorokGeneralasa()
{
    // One commit covers all the parts. A set stored halfway would no longer be empty, and
    // Megnyitas() would not complete it.
    TPgTransaction tr(GlobalPgConnection.data());
    for (tagok->First(); !tagok->Eof(); tagok->Next()) {
        const int n = TervixCommonTools::IvSzam(tagok);
        const bool kesz = tagok->FieldByName(QStringLiteral("lallapot"))->AsInteger() == 3;
        // A part with 0 sheets gets no row. A part with 2 sheets and lallapot 3 gets two rows with
        // all four marks set, from which LemezAllapot() gives 3 again, so generating the rows
        // doesn't change its state.
        for (int i = 1; i <= n; ++i)
            TervixQuery::ExecSQLParams(
                QStringLiteral("insert into masolas (tag, taska, nev, lemez1, lemez2, masol1, masol2)"
                               " values (:tag, :taska, :nev, :k, :k, :k, :k)"),
                {QStringLiteral("tag"), QStringLiteral("taska"), QStringLiteral("nev"), QStringLiteral("k")},
                {tagok->FieldByName(QStringLiteral("kod"))->AsInteger(), FTaska,
                 ctpmasoltlemezek::SorNev(tagok, n, i), kesz});
    }
    tr.Commit();
}

void TctpmasoltlemezekForm::DoClose(TCloseAction& Action)
{
    // A tick not yet posted would be missing from the table that SetTaskaMasoltLemez() reads after
    // the window closes.
    if (Masolas->State() == dsEdit || Masolas->State() == dsInsert)
        Masolas->Post();
    TTervixDevExForm::DoClose(Action);
}
