/*
 * Shows the logged press submissions of one job bag in a grid, with the log text of the current
 * row in a memo, and can write the ticket inside that text to a file. The constructor prepares the
 * query, the calculated field and the grid but opens nothing. Kereses binds the parameters and
 * opens the query, and from then on the scroll handler keeps the memo in step with the grid.
 * KeresesClick wraps Kereses so that its exceptions become messages, and XMLMenteseClick uses
 * JDFResz on the current row.
 */
#include "production/press/heidi_feladas_naplo.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace HeidiFeladasNaplo {

QString JDFResz(const QString& Naplo)
{
    // The end is not searched for: all text after the header counts as ticket, which suits a log
    // where JDFElhelyezes has added the ticket last.
    const int i = Naplo.indexOf(QStringLiteral("<?xml"), 0, Qt::CaseInsensitive);
    return i < 0 ? QString() : Naplo.mid(i).trimmed();
}

void Heidi_Feladas_Naplo_Megnyitas(const QString& Taskaszam)
{
    std::unique_ptr<Tfrm_HeidiFeladasNaplo> f(CreateForm<Tfrm_HeidiFeladasNaplo>(nullptr));
    f->edTaskaszam->setText(Taskaszam);
    // Searches before the form is shown, so it appears already filled. KeresesClick is used rather
    // than Kereses, so an unknown job number gives a message and the form still opens.
    if (!Taskaszam.isEmpty())
        f->KeresesClick();
    f->ShowModal();
}

}  // namespace HeidiFeladasNaplo

Tfrm_HeidiFeladasNaplo::Tfrm_HeidiFeladasNaplo(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The wide default range keeps the dates from filtering until the user narrows them.
    deKezdet->setDate(QDate(2000, 1, 1));
    deVege->setDate(QDate(2999, 1, 1));

    // The left join keeps entries whose user has no row in felhasznalo. The category prefix
    // matches the classic path and the Ex path ("_L1EXT") alike, and the highest kod comes first.
    qNaplo = CreateTervixQuery(
        this, QStringLiteral("select altalanos_db_naplo.*, felhasznalo.nev as user_nev from altalanos_db_naplo"
                             " left join felhasznalo on felhasznalo.kod = altalanos_db_naplo.user_kod"
                             " where azonosito = :azo and idopont between :kezdet and :vege"
                             " and upper(kategoria) like 'HEIDI_TASKA_FELADAS%'"
                             " order by altalanos_db_naplo.kod desc"));
    qNaplo->setObjectName(QStringLiteral("qNaplo"));
    qNaplo->AddAllFields();
    TField* info = qNaplo->AddCalcField(QStringLiteral("c_info"), DefaultFieldClass(ftBoolean), 0);
    info->SetDisplayLabel(QStringLiteral("Létezik Approver?"));
    // The quotes are part of the search: ContactTypes="Approver" in the logged ticket sets the
    // flag, the bare word in a message does not.
    qNaplo->OnCalcFields = [](TDataSet* D) {
        D->FieldByName(QStringLiteral("c_info"))
            ->SetAsBoolean(D->FieldByName(QStringLiteral("naplo"))->AsString().contains(QStringLiteral("\"Approver\""),
                                                                                       Qt::CaseInsensitive));
    };
    qNaplo->AfterScroll = [this](TDataSet* D) {
        // Eof and Bof are both true when the result has no rows; there is no log to read then, so
        // the memo is emptied.
        memoNaplo->setPlainText(D->Eof() && D->Bof() ? QString() : D->FieldByName(QStringLiteral("naplo"))->AsString());
    };
    dsNaplo = new TDataSource(this);
    dsNaplo->SetDataSet(qNaplo);
    const TGridColumns TableView1Oszlopok = {
        {"kod", "Azo"},
        {"idopont", "Időpont"},
        {"user_nev", "Felhasználó"},
        {"kategoria", "Kategória"},
        {"c_info", "Approver?"},
        {"naplo", "Napló"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsNaplo, TableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    kxdevextools::SetGridViewReadOnly(TableView1);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnXMLMentese, &QPushButton::clicked, this, [this] { XMLMenteseClick(); });
}

Tfrm_HeidiFeladasNaplo::~Tfrm_HeidiFeladasNaplo() = default;

void Tfrm_HeidiFeladasNaplo::Kereses()
{
    const QString tsz = edTaskaszam->text().trimmed();
    // The log is keyed by the number from daSzam, not by the typed text, so the job bag has to be
    // looked up first. An empty field skips the lookup and ends in the same exception as an
    // unknown number.
    TTervixTaskaData* t = tsz.isEmpty() ? nullptr : TervixCommonTools::GetTaskaDataTaskaszammal(tsz, true);
    if (!t || !t->Letezik())
        throw Exception(QStringLiteral("Nem létező táskaszám!"));
    qNaplo->Close();
    qNaplo->ParamByName(QStringLiteral("azo"))->SetAsString(QString::number(t->daSzam()));
    qNaplo->ParamByName(QStringLiteral("kezdet"))->SetAsDateTime(QDateToDateTime(deKezdet->date()));
    // Dates count in days, so adding 1.0 takes in the whole last day: 5 March as the end gives 6
    // March 00:00 as the upper bound.
    qNaplo->ParamByName(QStringLiteral("vege"))->SetAsDateTime(QDateToDateTime(deVege->date()) + 1.0);
    qNaplo->Open();
    qNaplo->First();
    // Sets the memo directly, so an empty result also clears the text left by the previous search.
    memoNaplo->setPlainText(qNaplo->Eof() ? QString() : qNaplo->FieldByName(QStringLiteral("naplo"))->AsString());
}

void Tfrm_HeidiFeladasNaplo::KeresesClick()
{
    try {
        Kereses();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

void Tfrm_HeidiFeladasNaplo::XMLMenteseClick()
{
    if (!qNaplo->Active() || qNaplo->Eof())
        return;
    const QString xml = HeidiFeladasNaplo::JDFResz(qNaplo->FieldByName(QStringLiteral("naplo"))->AsString());
    if (xml.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A naplóban nincs nyoma JDF fejlécnek!"));
        return;
    }
    TSaveDialog d;
    d.FileName = QStringLiteral("heidelberg_jdf_feladas.xml");
    d.Filter = QStringLiteral("*.xml|*.xml|*.jdf|*.jdf");
    if (!d.Execute(this))
        return;
    QFile f(d.FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        frmTervixMsgDialog::TervixErrorMessage(f.errorString());
        return;
    }
    // Starts the file with the UTF-8 byte order mark, matching the encoding of the text after it.
    f.write(QByteArray("\xEF\xBB\xBF") + xml.toUtf8());
    // Closed before the name is passed on, so the buffered text is in the file when something else
    // opens it.
    f.close();
    GuiDatamodule::FajlMegnyitasUzenettel(d.FileName);
}
