/*
 * Lists the active production pallets of one job bag in a modal grid and shows how many pallets
 * and pieces there are. Megnyitas has to run before the form is shown: it builds the grid on its
 * first call, reopens the query for the job bag and fills the two totals. The print button works
 * from the same dataset as the grid, so it takes the pallet on the current row.
 */
#include "jobbag/gykpaletta.h"
#include "jobbag/rgykpaletta.h"

#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QLabel>

namespace GyKPaletta {

void TaskaGyartaskoziPalettai(int Taska)
{
    std::unique_ptr<TGyKPalettaForm, TFormDeleter> f(CreateForm<TGyKPalettaForm>(nullptr));
    f->Megnyitas(Taska);
    f->ShowModal();
}

}  // namespace GyKPaletta

TGyKPalettaForm::TGyKPalettaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The left joins keep a pallet in the list when it has no part, machine, worker or next
    // program. The type name is the part's own remark, or the name of its type when the remark is
    // null or empty. The used quantity adds up the uses: 200 and 300 give 500, while a pallet
    // without uses gives null and not 0.
    gykpaletta = CreateTervixQuery(
        this,
        QStringLiteral(
            "select gykpalettak.*, dolgozo.nev as dolgozonev, mgep.nev as gepnev, program.nev as prognev,"
            " case when coalesce(tag.megj, '') <> '' then tag.megj else tagtip.nev end as tipusnev,"
            " ktghely.kod as ktghelykod, ktghely.nev as ktghelynev,"
            " (select SUM(gykpfel_db) FROM gykp_felhasznalas WHERE gykpfel_gykp_kod=gykp_kod) as felhasznalt,"
            " cast((select sz.nev from tervixszotar sz where sz.szuro='gykpallapot' and sz.kod=gykp_allapot)"
            " as varchar(50)) as allapotnev"
            " from gykpalettak left join tag on tag.kod=gykpalettak.gykp_tag left join tagtip on tagtip.kod=tag.tipus"
            " left join mgep on mgep.kod=gykpalettak.gykp_gep left join ktghely on ktghely.kod=mgep.ktghely"
            " left join dolgozo on dolgozo.kod=gykpalettak.gykp_dolgozo"
            " left join program on program.kod=gykpalettak.gykp_program"
            " WHERE gykp_x_aktiv=true AND gykp_taska=:taska ORDER BY gykp_kod"));
    gykpaletta->setObjectName(QStringLiteral("gykpaletta"));
    dsPaletta = new TDataSource(this);
    dsPaletta->SetDataSet(gykpaletta);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnMegnez, &QPushButton::clicked, this, [this] {
        // Without a current row there is no pallet code to print.
        if (gykpaletta->Active() && !gykpaletta->IsEmpty())
            RGYKPaletta::GyartaskoziPalettaNyomtatas(gykpaletta->FieldByName(QStringLiteral("gykp_kod"))->AsInteger(), true);
    });
}

TGyKPalettaForm::~TGyKPalettaForm() = default;

void TGyKPalettaForm::Megnyitas(int Taska)
{
    gykpaletta->Close();
    // The view is built once and kept; later calls only reopen the query under it.
    if (!TableView1) {
        TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsPaletta,
                                        {{"", "gykp_kod", "Szám"},
                                         {"", "tipusnev", "Tag"},
                                         {"", "gykp_forma", "Forma"},
                                         {"", "gykp_db", "Mennyiség"},
                                         {"", "felhasznalt", "Felhasználva"},
                                         {"", "prognev", "Következő gép"},
                                         {"", "gykp_kovetekezo", "Következő leírás"},
                                         {"", "gepnev", "Gép"},
                                         {"", "ktghelynev", "Ktghely"},
                                         {"", "dolgozonev", "Dolgozó"},
                                         {"", "gykp_x_ins_date", "Rögzítve"},
                                         {"", "allapotnev", "Állapot"}});
        // The columns keep their order and the rows stay in the order of the pallet code set by
        // the query.
        for (int i = 0; i < TableView1->ColumnCount(); ++i) {
            TableView1->Columns(i)->Options.Moving = false;
            TableView1->Columns(i)->Options.Sorting = false;
        }
    }
    TervixQuery::ReopenByParam(gykpaletta, QStringLiteral("taska"), Taska, true);
    // The sum is kept in 64 bits. The loop leaves the dataset at its end, so it is moved back to
    // the first pallet afterwards.
    qint64 db = 0;
    for (gykpaletta->First(); !gykpaletta->Eof(); gykpaletta->Next())
        db += gykpaletta->FieldByName(QStringLiteral("gykp_db"))->AsLargeInt();
    gykpaletta->First();
    // The pattern contains blanks between digit groups; trimming drops those left in front of a
    // short number.
    lblDarab->setText(FormatFloat(QStringLiteral("# ### ### paletta"), double(gykpaletta->RecordCount())).trimmed());
    lblOsszeg->setText(FormatFloat(QStringLiteral("# ### ###"), double(db)).trimmed());
}
