/*
 * Works out the winding passes of a part from its press, finishing and cost rows, and shows them
 * as a button state or as a modal list. For the button, GombFrissites runs the count and
 * GombAllapot derives picture and copy permission from its parity. For the list, the form loads
 * the rows into a dataset in memory, with a direction that flips from row to row. The count leaves
 * out the press, which is the first row of the list, so a count of 1 goes with two rows, the
 * second of them "Páros".
 */
#include "costing/parts/attekercseles.h"

#include "base/kxdstools.h"
#include "framework/dmskin.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"
#include "platform/gui/imagelist.h"

#include <QAbstractButton>
#include <QPainter>

#include <memory>

namespace Attekercseles {

namespace {

using TervixRovid::Tr;

// The count's query: its pieces one tab apart, two before "inner" and "where".
QString SzamSQL()
{
    const QString t = QStringLiteral("\t");
    // The first term is 1 or 0 however many tekfeltag rows the part has; the second counts its
    // tagktg rows whose ktg row has ktg_atteker set. A finishing row and two such cost lines give
    // 3. The coalesce keeps a null out of the addition.
    return QStringLiteral("select") + t +
           QStringLiteral("case when exists (select kod from tekfeltag where tekfeltag.tag=tag.kod) then 1 else 0 end") +
           t + QStringLiteral("+") + t + QStringLiteral("coalesce((select count(tagktg.id) from tagktg") + t + t +
           QStringLiteral("inner join ktg on ktg.kod=tagktg.ktg") + t + t +
           QStringLiteral("where tagktg.kod=tag.kod and ktg.ktg_atteker), 0) as db from tag where kod=:tagkod");
}

QString SorokSQL()
{
    // The fixed ids -2 and -1 put the press and the finishing machine ahead of cost lines with
    // positive ids when the union is sorted. The left joins keep a row whose machine is not found,
    // with a null name. Each branch has its own parameter name, and the caller has to set all
    // three.
    return QStringList{QStringLiteral("select -2 as id, gep.nev from tag"),
                       QStringLiteral("left join gep on gep.kod=tag.gep "),
                       QStringLiteral("where tag.kod=:tagkod1"),
                       QStringLiteral("union"),
                       QStringLiteral("select -1, gep.nev from tekfeltag"),
                       QStringLiteral("left join gep on gep.kod=tekfeltag.gep "),
                       QStringLiteral("where tekfeltag.tag=:tagkod2"),
                       QStringLiteral("union"),
                       QStringLiteral("select id, tagktg.nev from tagktg"),
                       QStringLiteral("inner join ktg on ktg.kod=tagktg.ktg"),
                       QStringLiteral("where tagktg.kod=:tagkod3 and ktg.ktg_atteker"),
                       QStringLiteral("order by id")}
        .join(QLatin1Char('\n'));
}

constexpr int KepParos = 51;
constexpr int KepParatlan = 52;

}  // namespace

int AttekercselesSzam(int TagKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SzamSQL()));
    TervixQuery::ReopenByParam(q.get(), QStringLiteral("tagkod"), TagKod, true);
    // The query selects from tag, so an unknown part code gives no row at all, not a row with 0.
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("db"))->AsInteger();
}

QVector<TAttekercselesSor> AttekercselesSorok(int TagKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SorokSQL()));
    for (const char* p : {"tagkod1", "tagkod2", "tagkod3"})
        q->ParamByName(QLatin1String(p))->SetAsInteger(TagKod);
    q->Open();
    QVector<TAttekercselesSor> r;
    bool paros = false;
    for (q->First(); !q->Eof(); q->Next()) {
        // The flag is stored before it flips, so the first row gets false and three rows get
        // false, true, false. The direction depends on the row order, which makes the query's
        // "order by" essential.
        r.push_back({q->FieldByName(QStringLiteral("nev"))->AsString(), paros});
        paros = !paros;
    }
    return r;
}

void AttekercselesMegjelenites(int TagKod, int /*TechKod*/)
{
    std::unique_ptr<TAttekercselesForm, TFormDeleter> f(CreateForm<TAttekercselesForm>(nullptr));
    f->Betoltes(TagKod);
    f->ShowModal();
}

TGombAllapot GombAllapot(int Szam)
{
    TGombAllapot a;
    // A count of 3 gives image 51 and no copying; a count of 0 gives image 52 and allows it.
    a.Paros = Szam % 2 != 0;
    a.Kep = a.Paros ? KepParos : KepParatlan;
    a.MasolasEngedett = !a.Paros;
    return a;
}

int GombFrissites(int TagKod, QAbstractButton* Gomb, QWidget* Masolo)
{
    // A code of 0 or below skips the query and counts as no passes, so the button shows "Páratlan"
    // and copying stays enabled.
    const int szam = TagKod > 0 ? AttekercselesSzam(TagKod) : 0;
    const TGombAllapot a = GombAllapot(szam);
    if (Gomb) {
        Gomb->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(a.Kep));
        Gomb->setToolTip(Tr(a.Paros ? QStringLiteral("Páros") : QStringLiteral("Páratlan")));
        Gomb->setProperty("attekercselesSzam", szam);
    }
    if (Masolo)
        Masolo->setEnabled(a.MasolasEngedett);
    return szam;
}

}  // namespace Attekercseles

TAttekercselesForm::TAttekercselesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // This creates cxGrid1 and btnBezaras, which the lines below use.
    setupUi(this);
    Attekercselesek = new TClientDataSet(this);
    Attekercselesek->setObjectName(QStringLiteral("Attekercselesek"));
    kxdstools::AddFieldOfType(Attekercselesek, Attekercselesek, QStringLiteral("Nev"), ftString, 250, false);
    TField* paros = kxdstools::AddFieldOfType(Attekercselesek, Attekercselesek, QStringLiteral("paros"), ftBoolean, 0, false);
    if (auto* b = qobject_cast<TBooleanField*>(paros))
        b->SetDisplayValues(QStringLiteral("Páros;Páratlan"));
    // The fields have to be defined before this call, since it builds the dataset in memory from
    // them.
    Attekercselesek->CreateDataSet();
    dsAttekercselesek = new TDataSource(this);
    dsAttekercselesek->setObjectName(QStringLiteral("dsAttekercselesek"));
    dsAttekercselesek->SetDataSet(Attekercselesek);
    const TGridColumns tvAttekercselesekOszlopok = {{"Nev", "Megnevezés"},
         {"paros", "Irány"}};
    tvAttekercselesek = CreateGridView(cxGrid1, QStringLiteral("tvAttekercselesek"), nullptr, tvAttekercselesekOszlopok,
        {.ColumnAutoWidth = true, .Editing = false, .ColumnPrefix = "col"});
    tvAttekercselesek->DataController()->SetDataSource(dsAttekercselesek);
    // The direction with its picture before the text.
    tvAttekercselesek->OnCustomDrawCell = [](TcxGridDBTableView*, TcxCanvas& Canvas,
                                             const TcxGridTableDataCellViewInfo& Info, bool& Done) {
        // Returning with Done untouched leaves the other columns to the grid's own drawing.
        if (!Info.Item || Info.Item->DataBinding.FieldName != QLatin1String("paros") || !Canvas.Painter)
            return;
        const bool p = Info.Value.toBool();
        QPainter& g = *Canvas.Painter;
        g.fillRect(Info.Bounds, Canvas.Brush);
        // These numbers repeat KepParos and KepParatlan, which are local to the namespace above;
        // change them together so that list and button show the same pictures.
        const QPixmap kep = dmSkin::GlobalSkinData()->BtnImageList->Image(p ? 51 : 52);
        const int y = Info.Bounds.top() + (Info.Bounds.height() - kep.height()) / 2;
        g.drawPixmap(Info.Bounds.left() + 2, y, kep);
        g.setPen(Canvas.FontColor);
        g.setFont(Canvas.Font);
        // The picture starts 2 pixels from the left edge and the text 6 pixels plus the picture's
        // width, which leaves a gap of 4. For a picture 16 wide the text starts at 22.
        g.drawText(Info.Bounds.adjusted(kep.width() + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Info.Text);
        Done = true;
    };
    btnBezaras->SetModalResult(mrOk);
}

TAttekercselesForm::~TAttekercselesForm() = default;

void TAttekercselesForm::Betoltes(int TagKod)
{
    // Emptying first lets the same form be filled again without keeping the rows of an earlier
    // part.
    Attekercselesek->EmptyDataSet();
    for (const Attekercseles::TAttekercselesSor& s : Attekercseles::AttekercselesSorok(TagKod)) {
        Attekercselesek->Append();
        Attekercselesek->FieldByName(QStringLiteral("Nev"))->SetAsString(s.Nev);
        Attekercselesek->FieldByName(QStringLiteral("paros"))->SetAsBoolean(s.Paros);
        Attekercselesek->Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back to the first pass.
    Attekercselesek->First();
}
