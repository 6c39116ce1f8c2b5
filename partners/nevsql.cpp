/*
 * Finds contacts together with their partner by name, telephone or e-mail. StartClick builds the
 * SQL from the chosen kind of search and the custom-field condition, binds the typed text as the
 * pattern TNEV and refreshes the grid. The form copies nothing out: after OK or a double click the
 * chosen contact is the current row of qNevek, where the caller can read it.
 */
#include "partners/nevsql.h"

#include "customfields/cxtervixegyenimezobutton.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/grid/cxgrid.h"
#include "partners/partnerracs.h"

#include <QComboBox>
#include <QLineEdit>

namespace NevSQL {

QString KeresesSQL(TKeresesTipus Tipus, const QString& EgyeniMezoFeltetel)
{
    QString feltetel;
    switch (Tipus) {
    case ktNev:
        // The escape clause names the backslash as the character by which a pattern can hold a
        // literal % or _.
        feltetel = QStringLiteral(" and n.nev ilike :TNEV escape '\\'");
        break;
    case ktTelefon:
        // Four columns are tried, and the brackets keep their "or" together when more conditions
        // are joined with "and".
        feltetel = QStringLiteral(" and (n.tel like :TNEV escape '\\' or n.tel2 like :TNEV escape '\\'"
                                  " or n.mobil like :TNEV escape '\\' or n.fax like :TNEV escape '\\')");
        break;
    case ktEmail:
        feltetel = QStringLiteral(" and n.email ilike :TNEV escape '\\'");
        break;
    }
    // "1=1" lets every condition start with " and", which EgyeniMezoFeltetel must do too unless it
    // is empty, as it is pasted in as SQL. The inner join leaves out contacts without a partner.
    // Names are sorted by Hungarian rules, and n.kod fixes the order of equal ones.
    return QStringLiteral("select n.*, p.* from nev n inner join partner p on p.code = n.partner where 1=1") +
           feltetel + EgyeniMezoFeltetel + QStringLiteral(" order by n.nev collate \"hu-HU-x-icu\", n.kod");
}

QString KeresesMinta(const QString& Szoveg)
{
    return TervixQuery::SQLLikeMinta(Szoveg.trimmed().toLower(), true, true);
}

}  // namespace NevSQL

TNevSQLForm::TNevSQLForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // This text only gives the query a start; it is not opened until StartClick has put in the
    // real search and its pattern.
    qNevek = CreateTervixQuery(this, NevSQL::KeresesSQL(NevSQL::ktNev, QString()));
    qNevek->setObjectName(QStringLiteral("qNevek"));
    dsNevek = new TDataSource(this);
    dsNevek->setObjectName(QStringLiteral("dsNevek"));
    dsNevek->SetDataSet(qNevek);
    Init();
}

TNevSQLForm::~TNevSQLForm() = default;

// The design is nevsql.ui; the grid's columns and the custom-field button here.
void TNevSQLForm::Init()
{
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    cmbKeresesTipus->setCurrentIndex(0);
    TLayoutGroup* csoport = nullptr;
    // Needs the layout control that setupUi has made, and sets btnEgyeniMezo, on which StartClick
    // relies.
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lcEgyeniMezo->Root(), QStringLiteral("nev"),
                                                         btnEgyeniMezo, csoport, false, QString(), 0);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsNevek,
                                    {{"", "nev", "Név"}, {"", "beosztas", "Beosztás"}, {"", "tel", "Telefon"},
                                     {"", "mobil", "Mobil"}, {"", "email", "E-mail"}, {"", "company", "Cég"}});
    // A double click on a row does the same as the OK button.
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        SetModalResult(mrOk);
    };
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

void TNevSQLForm::StartClick()
{
    // With an empty box nothing runs and the last result stays in the grid.
    if (edKereses->text().isEmpty())
        return;
    QString egyeni;
    // The condition is built on n.kod, so the alias n in KeresesSQL must not change without this
    // line.
    btnEgyeniMezo->SQLFeltetel_Generalas_Alap(QStringLiteral("n.kod"), egyeni);
    qNevek->Close();
    // The combo's entries must stand in the order of TKeresesTipus: 0 name, 1 telephone, 2 e-mail.
    // No selection gives -1, which is raised to 0 and so searches by name.
    qNevek->SetSQLText(NevSQL::KeresesSQL(NevSQL::TKeresesTipus(std::max(0, cmbKeresesTipus->currentIndex())), egyeni));
    // TNEV belongs to the new SQL text, so it is set after that text and before the refresh.
    qNevek->ParamByName(QStringLiteral("TNEV"))->SetAsString(NevSQL::KeresesMinta(edKereses->text()));
    TervixUtils::DataSetFrissites(qNevek);
}
