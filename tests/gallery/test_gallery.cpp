// The window gallery: every window class of the tree opened on a small
// fixture database, checked (its class, its caption, a picture that is not
// blank) and saved as gallery/<Class>.png under the build folder, so that a
// person can look at every window after a test run. A window is added with
// one line in Windows(); windows made only inside a routine of their unit
// are shown by that routine and grabbed from the dialog script.
//
// The last test reads the sources and fails for a window class that is not
// in the gallery.

#include "communication/attachments/fajlkonyvtar.h"
#include "hooks/invoicinghooks.h"
#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "communication/events/esemenyek.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/followup/problemak.h"
#include "communication/followup/taskatodoido.h"
#include "communication/followup/todolezaras.h"
#include "communication/followup/todolista.h"
#include "communication/followup/ujfeljegyzes.h"
#include "communication/letters/sablonlevelkuldes.h"
#include "invoicing/accounting/sajatbank.h"
#include "invoicing/accounting/tempszamal.h"
#include "invoicing/ujszamla.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "communication/letters/sablonleveltorzs.h"
#include "communication/letters/vissza.h"
#include "communication/mail/emailcimkereso.h"
#include "communication/mail/frmtervixsmtpmailsettings.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "communication/mail/tervixvcalendar.h"
#include "communication/messages/ujuzenet.h"
#include "communication/messages/uzenetolvasas.h"
#include "costing/editor/amod.h"
#include "costing/editor/anyagtorzsimport.h"
#include "costing/editor/blpaptorzs.h"
#include "costing/editor/checktag.h"
#include "costing/editor/csopval.h"
#include "costing/editor/findbest.h"
#include "costing/editor/flxpaptorzs.h"
#include "costing/editor/frmegyedivagas.h"
#include "costing/editor/gep.h"
#include "costing/editor/getchecklist.h"
#include "costing/editor/habanyag.h"
#include "costing/editor/igenyles.h"
#include "costing/editor/kalk.h"
#include "costing/editor/lemezarak.h"
#include "costing/editor/meret.h"
#include "costing/editor/modell.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/papirtorzs.h"
#include "costing/editor/partszin.h"
#include "costing/editor/prepresstorzs.h"
#include "costing/editor/raklap.h"
#include "costing/editor/rpaptorzs.h"
#include "costing/editor/setatereszto.h"
#include "costing/editor/setblpap.h"
#include "costing/editor/setflxpap.h"
#include "costing/editor/sethabanyag.h"
#include "costing/editor/setlpap.h"
#include "costing/editor/setpapir.h"
#include "costing/editor/setrpap.h"
#include "costing/editor/szinek.h"
#include "costing/editor/ujmodell.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/booklet.h"
#include "costing/parts/bortag.h"
#include "costing/parts/attekercseles.h"
#include "costing/parts/dflexotag.h"
#include "costing/parts/dflxkiloves.h"
#include "costing/parts/flexohenger.h"
#include "costing/parts/flexoszin.h"
#include "costing/parts/flexotagform.h"
#include "costing/parts/flxkiloves.h"
#include "costing/parts/flxkiteritett.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivesitestagform.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/kotanyag.h"
#include "costing/parts/ktabla1.h"
#include "costing/parts/lapostagform.h"
#include "costing/parts/ltekercstag.h"
#include "costing/parts/nftag.h"
#include "costing/parts/ontestag.h"
#include "costing/parts/papirmutacio.h"
#include "costing/parts/partnerteknyom.h"
#include "costing/parts/plopapir.h"
#include "costing/parts/tekercsestag.h"
#include "costing/parts/settpap.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/tabpapir.h"
#include "costing/parts/tekfelgep.h"
#include "costing/parts/tablaplotterszerkesztok.h"
#include "costing/parts/receptek.h"
#include "costing/parts/nyomdaar.h"
#include "costing/parts/setbrokeranyagform.h"
#include "costing/parts/tagbont.h"
#include "costing/parts/ujszitatag.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "costing/parts/ujktabla.h"
#include "costing/parts/ujszitatag.h"
#include "customfields/crm/crm_exprops_editor.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "customfields/crm/crmextprops_kategoria.h"
#include "customfields/crm/crmextprops_kodnev.h"
#include "customfields/crm/crmextprops_osszefoglalo.h"
#include "customfields/crm/crmextprops_tulajdonsagok.h"
#include "customfields/forms/frmmburlapeditor.h"
#include "customfields/forms/frmmburlapkodnev.h"
#include "customfields/forms/frmmburlapmezo.h"
#include "customfields/forms/frmmburlapmezok.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/forms/frmmburlapurlaptipusszerkeszto.h"
#include "customfields/forms/frmurlapkezeles.h"
#include "customfields/forms/kepmegtekinto.h"
#include "customfields/frmegyenimezok.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/frmegyenimezokshowbindings.h"
#include "customfields/frmegyenimezoktobbszoroseditor.h"
#include "customfields/frmegyenimezoktulajdonsagok.h"
#include "dispatch/instructions/addktg.h"
#include "dispatch/instructions/diszpofrissitesform.h"
#include "dispatch/instructions/diszpoimportform.h"
#include "dispatch/instructions/diszpoinzert.h"
#include "dispatch/instructions/diszpotekercsek.h"
#include "ui/frmnyomtasicelvalasztasa.h"
#include "ui/frmnyomtatoestalcavalasztas.h"
#include "dispatch/pallets/frmraklapok.h"
#include "dispatch/pallets/getraklapok.h"
#include "dispatch/instructions/kotegcimke.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "dispatch/notes/nyomtat.h"
#include "dispatch/instructions/taskatekercsek.h"
#include "dispatch/instructions/tobbletpldform.h"
#include "dispatch/instructions/ujdiszpoform.h"
#include "dispatch/instructions/ujidoform.h"
#include "dispatch/notes/ujszallittekercs.h"
#include "framework/frmtervixmsgdialog.h"
#include "installer/cloud/masolas.h"
#include "installer/selfupdate/tervixapi.update.notification.h"
#include "installer/tervixtelepitovalaszto.h"
#include "partners/beszallinfo.h"
#include "partners/boritek.h"
#include "partners/borvintapartnerfajlok.h"
#include "partners/crmlista.h"
#include "partners/diszpocimek.h"
#include "partners/kvdodezpartnerkereses.h"
#include "partners/kzwpartnerszuro.h"
#include "partners/mlinfo.h"
#include "production/press/heidi_feladas.h"
#include "production/press/heidi_feladas_naplo.h"
#include "production/press/heidi_nezetek.h"
#include "production/press/heidi_teszt_feladas.h"
#include "production/schedule/progfo.h"
#include "production/schedule/proginfo.h"
#include "partners/nevek.h"
#include "partners/nevnap.h"
#include "partners/nevsql.h"
#include "partners/newpar.h"
#include "partners/partcimek.h"
#include "partners/parthatterstat.h"
#include "partners/partminszerk.h"
#include "partners/partner.h"
#include "partners/partnerpenzugydoksi.h"
#include "partners/partnerstat2.h"
#include "partners/parttip.h"
#include "partners/prj_felelosvalaszto.h"
#include "partners/prj_milestonelista.h"
#include "partners/prj_milestoneok.h"
#include "quotes/letters/atfedesisablonform.h"
#include "quotes/letters/level.h"
#include "quotes/letters/levelcimzettek.h"
#include "quotes/letters/level2html.h"
#include "quotes/letters/levelkerdesek.h"
#include "quotes/letters/ujszotarszo.h"
#include "quotes/letters/ujtag.h"
#include "partners/prj_raforditas.h"
#include "partners/prj_resztvevo.h"
#include "partners/prj_ujmilestone.h"
#include "partners/raktardijak.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "partners/tervixproject.h"
#include "partners/tipkeres.h"
#include "partners/tvxconpartner.h"
#include "partners/ujcrm.h"
#include "partners/vndcikkpartner.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlattaska.h"
#include "quotes/autokalk.h"
#include "quotes/autokalktagvalasztas.h"
#include "quotes/jelzotorzs.h"
#include "quotes/kateg.h"
#include "quotes/kategvalaszt.h"
#include "quotes/letters/levelfo_csoportositasa.h"
#include "quotes/letters/leveltagarak.h"
#include "quotes/listaar.h"
#include "quotes/rtfnyomtat.h"
#include "quotes/rtfsablon.h"
#include "quotes/termekek.h"
#include "quotes/tvxconajanlatkeres.h"
#include "quotes/tvxconajanlattagok.h"
#include "quotes/ajanlat.h"
#include "quotes/kalklapform.h"
#include "quotes/kategvalaszt.h"
#include "quotes/masol.h"
#include "jobbag/batchinfo.h"
#include "jobbag/folykeres.h"
#include "jobbag/frataskawyskdetail.h"
#include "jobbag/frmikonkepszerk.h"
#include "jobbag/frmsablonmod.h"
#include "jobbag/frmsablonok.h"
#include "jobbag/frmsablontaska.h"
#include "jobbag/szamlataskalezarasok.h"
#include "jobbag/frmgetuser.h"
#include "jobbag/irka.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/palettalista.h"
#include "jobbag/taginfo.h"
#include "jobbag/tagstat.h"
#include "jobbag/altaskak.h"
#include "jobbag/alvkeres.h"
#include "jobbag/drestovaspec.h"
#include "jobbag/rendinfo.h"
#include "jobbag/sabuzenet.h"
#include "jobbag/taskakiszereles.h"
#include "jobbag/tdnyilatkozatok.h"
#include "jobbag/ctpmasoltlemezek.h"
#include "jobbag/dtolig.h"
#include "jobbag/frmcmrmain.h"
#include "jobbag/gykpaletta.h"
#include "jobbag/montirvazlatok.h"
#include "jobbag/proofokform.h"
#include "jobbag/taska.h"
#include "jobbag/taskaklise.h"
#include "jobbag/ujklise.h"
#include "jobbag/ujklisetag.h"
#include "jobbag/taskamunkacsere.h"
#include "jobbag/tovabbkuld.h"
#include "jobbag/taskainfo.h"
#include "jobbag/taskalezardatum.h"
#include "jobsheets/problema.h"
#include "jobbag/taskaminta.h"
#include "jobbag/taskatobblet.h"
#include "jobbag/taskacomment.h"
#include "jobbag/taskainzert.h"
#include "jobbag/taskanaplo.h"
#include "jobbag/taskatdnyilatkozat.h"
#include "jobbag/tekercskiszereles.h"
#include "jobbag/ujinzert.h"
#include "jobbag/ujiso.h"
#include "jobbag/taskacikk.h"
#include "jobbag/szamlaarak.h"
#include "jobbag/taskacikkimport.h"
#include "jobbag/taskaklisediszpo.h"
#include "jobbag/ujtaska.h"
#include "jobbag/ujtaskacikk.h"
#include "jobbag/ujtaskaszamla.h"
#include "jobbag/vevokarucikkek.h"
#include "production/cliches/iccprofil.h"
#include "production/cliches/kliseset.h"
#include "production/cliches/parflxgepek.h"
#include "production/cliches/klisesetimport.h"
#include "production/cliches/ujkliserendeles.h"
#include "production/cliches/ujkliseset.h"
#include "production/cliches/ujsetklise.h"
#include "communication/templates/levelsablon.h"
#include "production/tools/alak.h"
#include "production/tools/stanc.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanclista.h"
#include "production/tools/stancrendeles.h"
#include "production/tools/stanctulajdonsag.h"
#include "purchasing/merchant/frmidegencikk.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"
#include "purchasing/merchant/papcikktorzs.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/merchant/papyruspass.h"
#include "purchasing/orders/checkjovo.h"
#include "purchasing/orders/anyaginfo.h"
#include "purchasing/orders/egyszerucikkcsomaglista.h"
#include "purchasing/orders/tekercshozzarendelesigenyleshez.h"
#include "purchasing/orders/tekmuvigenylesutan.h"
#include "purchasing/orders/tenyanyag.h"
#include "purchasing/orders/jovo.h"
#include "purchasing/orders/immobil.h"
#include "purchasing/orders/taskaterheles.h"
#include "purchasing/orders/kalkanyagtorzs.h"
#include "purchasing/orders/kedvencpartner.h"
#include "purchasing/orders/keszletminimumalattlista.h"
#include "purchasing/orders/ujrend.h"
#include "purchasing/orders/ujrendal.h"
#include "purchasing/rfq/kero.h"
#include "purchasing/rfq/kerokereso.h"
#include "purchasing/rfq/kerolevel.h"
#include "purchasing/rfq/kerolist.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"
#include "jobbag/vkgep.h"
#include "costing/parts/vqnxtv.h"
#include "jobsheets/hibajelento.h"
#include "quotes/pldmasol.h"
#include "platform/grid/gridprint.h"
#include "platform/gui/layoutcustomize.h"
#include "quotes/leker.h"
#include "quotes/partstat.h"
#include "ui/cikkcsoportvalasztocombo.h"
#include "ui/cxtervixbuttonlista.h"
#include "ui/framenagyhtmleditor.h"
#include "ui/frmgetcountry.h"
#include "ui/frmgetvalue.h"
#include "ui/kontirtorzs.h"
#include "ui/frmnyomtatasinaplomegtekinto.h"
#include "ui/frmshowanymemo.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/html_sablonszoveg.h"
#include "ui/htmleditor.h"
#include "ui/kxdebugtools.h"
#include "ui/mtetel.h"
#include "ui/progress_modal.h"
#include "ui/re_sablonszoveg.h"
#include "ui/sablonszovegform.h"
#include "ui/szallcimek.h"
#include "ui/tervixdatasethistorylog.h"
#include "ui/tervixpopupusergrid.h"
#include "ui/tervixqrprevform.h"
#include "ui/uaddimage.h"
#include "ui/urlszerkesztes.h"
#include "ui/vknumpad.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/fields.h"
#include "platform/grid/datasetexportsource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guiapplication.h"
#include "platform/gui/guitools.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/tervixhtpreviewframe.h"
#include "platform/report/cupsprint.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "tests/gallery/gallery.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/envscope.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pgfixture.h"
#include "tests/support/qtprinters.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QDateTimeEdit>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#ifndef TVX_GALLERY_DIR
// The fallback for a build that does not pass the folder: a relative path, so the pictures go
// under the directory the test runs in. The value has to stay a plain string literal, because the
// save joins it with "/%1.png" by literal concatenation inside QStringLiteral; a variable or an
// expression would not compile there.
#define TVX_GALLERY_DIR "gallery"
#endif

// Prints the class as the test's parameter.
void PrintTo(const TGalleryWindow& w, std::ostream* os)
{
    *os << w.Class.toStdString();
}

namespace {

// The class without its namespace: the test's and the PNG's name.
QString Name(const QString& className)
{
    // Section -1 is the last piece between the "::" marks, so
    // "TervixHtPreviewFrame::THtPreviewForm" gives "THtPreviewForm", and a class without a
    // namespace comes back whole. GoogleTest accepts letters, digits and underscores in a
    // parameter's name, so the colons have to go before the name can label a test. The coverage
    // test compares classes by the same short name.
    return className.section(QStringLiteral("::"), -1);
}

// The line's test and PNG name: its own, or its class's.
QString PictureName(const TGalleryWindow& w)
{
    // Two lines for the same class need different pictures: GoogleTest refuses two parameters with
    // one name, and the second PNG would overwrite the first. Such a line sets Picture; a line
    // that leaves it empty is named after its class.
    return w.Picture.isEmpty() ? Name(w.Class) : w.Picture;
}


// What the windows that need one are opened on.
struct TGalleryData {
    // Source keeps a pointer to Rows, so Rows is declared before it. Members are destroyed in
    // reverse order, which means the export source goes first and its data set outlives it.
    TClientDataSet Rows;
    std::unique_ptr<TDataSetExportSource> Source;
    TGridPageSetup Setup;
    TQuickRep Report;
    TLayoutControl Layout;
    // The report's current line, shared by the two handlers set in the constructor: OnNeedData
    // counts it up and the label's OnPrint shows it. It is not set back anywhere, so it stands at
    // 20 once the report has run through.
    int Row = 0;

    // Builds what three windows need: rows for the grid print preview, a finished report for the
    // report preview and a layout for the customizing dialog. The handlers capture this, so the
    // object must stay where it was built; Data() keeps it in a static for that reason, and it
    // should not be copied or moved.
    TGalleryData()
    {
        // The field definitions come before CreateDataSet, which makes the in-memory table from
        // them. The loop then adds three records with the amounts 1250.5, 2501 and 3751.5, so the
        // printed grid has figures of different lengths and with decimals.
        Rows.FieldDefs().Add(QStringLiteral("Nev"), ftString, 40);
        Rows.FieldDefs().Add(QStringLiteral("Osszeg"), ftFloat);
        Rows.CreateDataSet();
        for (int i = 1; i <= 3; ++i) {
            Rows.Append();
            Rows.FieldByName(QStringLiteral("Nev"))->SetAsString(QStringLiteral("Tétel %1").arg(i));
            Rows.FieldByName(QStringLiteral("Osszeg"))->SetAsFloat(i * 1250.5);
            Rows.Post();
        }
        Source = std::make_unique<TDataSetExportSource>(&Rows, QStringLiteral("Tételek"));
        Report.ReportTitle = QStringLiteral("Galéria");
        auto* detail = Report.CreateBand(rbDetail);
        detail->Height = 30;
        auto* label = detail->Add<TQRLabel>();
        label->SetBounds(0, 0, 400, 25);
        // Replaces whatever text the label would print by the current value of Row. The band has
        // no data field behind it; the line number is its whole content.
        label->OnPrint = [this](TQRPrintable*, QString& value) { value = QStringLiteral("Sor %1").arg(Row); };
        // Supplies twenty lines: Row goes from 0 to 20 over the first twenty calls, each of which
        // answers true, and the next call finds Row < 20 false and ends the report. Row is raised
        // before the handler returns, so a label printed after the first call reads "Sor 1" and
        // not "Sor 0".
        Report.OnNeedData = [this](QObject*, bool& more) {
            more = Row < 20;
            if (more)
                ++Row;
        };
        // The bands and both handlers must be in place before this call, because the report is run
        // here. The preview window is later opened on the printer of this finished report. A
        // second Prepare would get false at its first call for data, since Row is already 20.
        Report.Prepare();
        Layout.AddGroup(ldVertical)->AddItem(new QLabel(QStringLiteral("Név")), QStringLiteral("Név"));
    }
};

// Hands the same fixture object to the makers of the three print and layout windows, which hold
// references or pointers into it while they are shown.
TGalleryData& Data()
{
    // Built at the first call, which comes from a window's maker while a test runs. That timing
    // matters: the object holds a QLabel, and widgets need the application object, while the list
    // of Windows() is already built when GoogleTest registers its parameterized tests.
    static TGalleryData data;
    return data;
}

// The part editors' presenters the gallery's windows work on. Freed when
// the suite ends, while the application object that their editors' fonts
// need still exists.
std::vector<std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap>>& Presenterek()
{
    // Each presenter sits behind its own unique_ptr, so the vector may grow without moving the
    // presenters. The editor windows keep a reference to theirs, and that reference has to stay
    // valid until the window is gone. TearDownTestSuite empties the vector after the windows.
    static std::vector<std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap>> presenterek;
    return presenterek;
}

// A sheet-like part editor's window on a fixture part of its technology.
template <class TAblak>
QWidget* LaposTag(int Techkod)
{
    // The part's key follows from the technology: 20 gives part 820 and 30 gives part 830, which
    // the ink window further down reads by that number. Technology 1 would give 801, the part the
    // suite's set-up has already inserted, and the fixture row would then be skipped by "on
    // conflict".
    const int kod = 800 + Techkod;
    // The part hangs on calculation 801, which SetUpTestSuite inserts. The conflict clause lets
    // the same editor be opened more than once on one database, but it also means that a row
    // already there is kept as it is: changed values here have no effect on an existing part.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into tag (kod, munka, techkod, oldal, db, szin1, szin2, meretx, merety, maxoldal,"
                       " papirnev, papirsuly, papirx, papiry, papirar, vagottx, vagotty, vagas, szi, megj, futo) values"
                       " ($1, 801, $2, 1, 1, 4, 0, 500, 400, 2, 'Mikrohullám E', 450, 1000, 1400, 120, 1000, 700, 2,"
                       " 'H', 'Tábla nyomat', 3) on conflict (kod) do nothing"),
        {kod, Techkod});
    // the screen editor shows its rows, the swatch of a partner ink among them
    if (Techkod == 30)
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partszin (id, partner, szin, pantone) values (830, -1, 'Magenta', 'M') on conflict (id) do "
            "nothing; insert into szitatag (tag, szin1, szin2, nev, partszin_kod, x, y) select 830, 1, 0, 'Magenta', "
            "830, 500, 700 where not exists (select 1 from szitatag where tag=830)"));
    // Technology 30 starts from the screen editor's own description, the others from an empty one.
    // The technology code is written afterwards in both cases, so it holds whatever the
    // description brought along.
    TagSzerkeszto::TTagSzerkesztoLeiras l = Techkod == 30 ? TablaPlotterSzerkesztok::SzitaLeiras() : TagSzerkeszto::TTagSzerkesztoLeiras{};
    l.TechKod = Techkod;
    auto& presenterek = Presenterek();
    // The presenter is stored before the window is made, because the window's constructor takes it
    // by reference. Nothing in the window owns it; the vector does, and it keeps it until the
    // suite ends.
    presenterek.push_back(std::make_unique<TagSzerkeszto::TTagSzerkesztoAlap>(l));
    // The part is loaded into the presenter before the window exists, and Frissites then brings
    // the window in line with it. The digital flexo editor below goes the other way round: window
    // first, then the load, then Frissites.
    presenterek.back()->TagBetoltes(kod);
    auto* f = new TAblak(*presenterek.back());
    f->Frissites();
    return f;
}

// A simple part editor's window (envelope, box, foam, info, carton,
// sheeting, air cushion, leporello) on a fixture part of its technology in
// the gallery's calculation.
template <class TAblak>
QWidget* EgyszeruTag(int Techkod)
{
    // A range of its own, for example 8028 for technology 28 and 8100 for technology 100, so these
    // parts do not meet the 8xx parts of the sheet-like editors although both hang on calculation
    // 801.
    const int kod = 8000 + Techkod;
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into tag (kod, munka, techkod, oldal, maxoldal, db, szin1, szin2, meretx, merety,"
                       " papirnev, papirsuly, papirx, papiry, megj) values ($1, 801, $2, 1, 1, 1, 4, 0, 220, 110,"
                       " 'Offset 90', 90, 700, 1000, 'Egyszerű tag') on conflict (kod) do nothing"),
        {kod, Techkod});
    // The form is made first because it is handed to the query as its owner: both are then
    // released together by the test's form deleter, and the maker has nothing to free.
    auto* f = CreateForm<TAblak>(nullptr);
    TTervixQuery* munka =
        CreateTervixQuery(f, QStringLiteral("select * from munka where kod = 801"), true, QStringLiteral("kod"));
    // The query is opened for editing with the key "kod", and this names the table the changes are
    // written to. The number-field tests type into these editors, so the calculation behind them
    // has to be a real editable record and not a read-only view.
    munka->SetUpdatingTable(QStringLiteral("munka"));
    munka->Open();
    // The calculation is set before the part is loaded, so that TagBetoltes finds the job's data
    // in place. The makers of the roll and flexo editors in the list keep the same order.
    f->SetMunkaDataSet(munka);
    f->TagBetoltes(kod);
    return static_cast<QWidget*>(f);
}

// The wide roll editor on a fixture part of the gallery's calculation.
QWidget* NFTagAblak()
{
    // Part 824 follows the numbering of the sheet-like editors, 800 plus technology 24, but is
    // written out here because this editor needs other columns, such as the number of running
    // copies and the price per unit of its roll.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into tag (kod, munka, techkod, oldal, db, szin1, szin2, meretx, merety, maxoldal, futo,"
                       " papirnev, papirar, vagottx, vagotty, megj, formavaltaskell) values (824, 801, 24, 1, 2, 4, 0,"
                       " 1000, 700, 1, 10, 'Molinó 440', 1.2, 1370, 700, 'Vinyl nyomat', true)"
                       " on conflict (kod) do nothing"));
    auto& presenterek = Presenterek();
    presenterek.push_back(std::make_unique<TagSzerkeszto::TTagSzerkesztoAlap>(NFTag::NFLeiras()));
    presenterek.back()->TagBetoltes(824);
    // Same order as in LaposTag: description into the presenter, part into the presenter, window
    // on the presenter, then Frissites. Leaving out the last step would leave the window as its
    // constructor made it.
    auto* f = new TNFTagForm(*presenterek.back());
    f->Frissites();
    return f;
}

// The film-casting editor on a fixture part of the gallery's calculation.
QWidget* OntesTagAblak()
{
    // Adds the resin when the table is empty, not when this resin is missing. The part below does
    // not depend on that: it carries its own copy of the name and of the four figures 600, 40, 15
    // and 8.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into peanyag (nev, ar, felfutes, beallas, atallas) select 'LDPE 20', 600, 40, 15, 8"
                       " where not exists (select 1 from peanyag)"));
    // The part repeats the resin's name, price and the three waste or set-up figures of the row
    // above, so the editor shows a matching resin and part. Change both together, or the picture
    // shows a part that departs from its material.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into tag (kod, munka, techkod, oldal, maxoldal, meretx, rendelt, megj, papirnev, papirx,"
                       " papirsuly, papirar, penev, pear, pefelfutes, pebeallas, peatallas, pesuly, raallaskell)"
                       " values (851, 801, 51, 1, 1, 480, 12000, 'Öntött fólia', 'Kraft 60', 500, 60, 0.35,"
                       " 'LDPE 20', 600, 40, 15, 8, 20, true) on conflict (kod) do nothing"));
    auto& presenterek = Presenterek();
    presenterek.push_back(std::make_unique<TagSzerkeszto::TTagSzerkesztoAlap>(OntesTag::OntesLeiras()));
    presenterek.back()->TagBetoltes(851);
    auto* f = new TOntesTagForm(*presenterek.back());
    f->Frissites();
    return f;
}

// The digital flexo editor on a fixture part of the gallery's calculation,
// with a roll-finishing machine and a rewinding cost line.
QWidget* DFlexoTagAblak()
{
    // Four inserts go in one text because the call has no parameters. PostgreSQL takes a single
    // command when parameters are bound, which is why the fixtures with $1 and $2 are sent one
    // statement at a time. The machines come first, then the part that names machine 842, then the
    // finishing line that joins part 842 with machine 862.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into gep (kod, nev, techkod, aktiv, maxx, minx) values (842, 'Indigo 6900', 42, true, 330, 100),"
        " (862, 'Visszacsévélő', 62, true, 0, 0) on conflict do nothing;"
        "insert into tag (kod, munka, techkod, gep, oldal, maxoldal, db, meretx, merety, futo, vagottx, papirnev,"
        " papirsuly, szin1, megj, montir, raallaskell, tekmod, tekmod2, fotojel, tekmennytipus, tekmennyiseg,"
        " tekmennypalya, plushoz) values (842, 801, 42, 842, 2, 4, 10000, 50, 40, 3, 220, 'PP fehér', 60, 4,"
        " 'Címke', true, true, 'A1', 'A1', 'B', 1, 1000, 1, 20) on conflict (kod) do nothing;"
        "insert into tekfeltag (tag, gep) select 842, 862 where not exists (select 1 from tekfeltag where tag=842)"));
    auto& presenterek = Presenterek();
    presenterek.push_back(std::make_unique<TagSzerkeszto::TTagSzerkesztoAlap>(DFlexoTag::DFlexoLeiras()));
    // Here the window is built on a presenter that has no part yet and the part is loaded
    // afterwards, unlike in the other makers. The reference stays valid because the presenter
    // lives in the vector and not on the stack.
    auto* f = new TDFlexoTagForm(*presenterek.back());
    presenterek.back()->TagBetoltes(842);
    f->Frissites();
    return f;
}

// The schedule of job bag 26/9701: two machines, the inner pages printed on
// both, the cover on one, the binding at product level.
void ProgramAdatok()
{
    // Two windows of the list call this, and most of the inserts below have no conflict clause, so
    // a second run on the same database would stop on a duplicate key. The flag lasts as long as
    // the process: the rows go into the database that is in use at the first call.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // Has to run before the statements below: the update of taska changes job bag 9701 and does
    // not insert it, so without that row it would touch nothing and the schedule would have no
    // dates to show.
    KeszletAdatok();
    // Part 970111 runs on machine 9701 from 08:00 for 180 minutes, to 11:00, and on 9702 from
    // 12:00 to 13:00, so the two runs do not overlap. The cover follows the next day at 10:00. The
    // last entry has tag 0 instead of a part: that is the step booked for the whole product.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into program (kod, nev, prior) values (9701, 'SM74', 2), (9702, 'GTO', 1), (9703, 'Stahl', 3);"
        "update taska set anyagle = '2026-12-14', szallitas = '2026-12-23', nyomasd = '2026-12-21' where szam = 9701;"
        "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (97011, -1, 9701, 0, 'Éves jelentés', 500);"
        "insert into tagtip (kod, nev) values (9701, 'Belív'), (9702, 'Borító') on conflict do nothing;"
        "insert into tag (kod, munka, tipus, megj, oldal, szin1, szin2) values (970111, 97011, 9701, 'Belív', 48, 4, 4),"
        " (970112, 97011, 9702, 'Borító', 4, 4, 0);"
        "insert into termel (kod, taska, tag, gep, idopont, hossza_perc, hints, szin, ok, fordulat, x_aktiv) values"
        " (97011, 9701, 970111, 9701, '2026-12-21 08:00', 180, 'belív SM', 255, false, 12000, true),"
        " (97012, 9701, 970111, 9702, '2026-12-21 12:00', 60, 'belív GTO', 65280, true, 2000, true),"
        " (97013, 9701, 970112, 9701, '2026-12-22 10:00', 45, 'borító', 16711680, false, 500, true),"
        " (97014, 9701, 0, 9703, '2026-12-22 13:00', 120, 'hajtogatás', 65535, false, 0, true)"));
}

// A fixture line of job bag 26/9731: a partial delivery to the customer's
// store with its packing and tariff.
void DiszpoAdat()
{
    // The three rows are tied by their keys: article 97311 belongs to job bag 9731, and delivery
    // 97311 names both. The packing figures agree with the quantity: 50 in a bundle, 6 bundles in
    // a layer and 5 layers make 50 * 6 * 5 = 1500. The conflict clauses let both dispatch editors
    // call this in either order.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, me, szallitas) values (9731, '26/9731', 'Falinaptár 2027', 'pld',"
        " '2026-12-21') on conflict do nothing;"
        "insert into taskacikkek (kod, taska, sorszam, nev, db, cikkszam) values (97311, 9731, 1, 'Falinaptár A3',"
        " 1500, 'FN-A3') on conflict do nothing;"
        "insert into szallit (kod, taskaszam, tipus, sor, datum, ido, felpakolas, honnan, ceg, kontakt, tel, isz, varos,"
        " utca, adoszam, sajat, megjegyzes, ki, taskacikk, vtsz, ekaeres, ekaer_suly, ekaer_ertek, pld, me, raklapjel,"
        " koteg, fixkoteg, alap, forgatas, raklapsor, valtozhat, memo, belso) values (97311, 9731, 2, '1',"
        " '2026-12-21 08:00', 'délelőtt', '2026-12-20 14:00', 'nyomdából', 'Vevő Kft raktár', 'Kiss Anna',"
        " '+36 30 123 4567', '7600', 'Pécs', 'Raktár út 2', '12345678-2-02', true, 'FN-A3 Falinaptár A3', 'KI', 97311,"
        " '4910', true, 820, 1250.5, 1500, 'pld', 'FN-A3 / 1', 50, true, 6, 0, 5, 'Változhat', 'Hátsó kapu, 7-15 óra',"
        " 'Fóliázva') on conflict do nothing"));
}

// The dispatch instruction editor on that line.
QWidget* UjDiszpoAblak()
{
    // The rows must exist before Megnyitas looks up instruction 97311. DialogusMutatas is called
    // here by hand after the opening, because the test itself does no more than show() the window
    // that it gets back.
    DiszpoAdat();
    auto* f = CreateForm<TUjDiszpoForm>(nullptr);
    f->Megnyitas(97311);
    f->DialogusMutatas();
    return f;
}

// The quick edit of the same fixture instruction.
QWidget* UjIdoAblak()
{
    DiszpoAdat();
    auto* f = CreateForm<TUjIdoForm>(nullptr);
    // Opens the form's own query on the instruction, with 97311 as the value of its parameter
    // "kod". The form has no opening method that the gallery could call instead, so its query is
    // filled from outside.
    TervixQuery::ReopenByParam(f->udDiszpo, QStringLiteral("kod"), 97311, true);
    return f;
}

// The label templates, pallet kinds and reels of job bag 26/9741 the
// dispatch windows below open on.
void CimkeAdatok()
{
    // One fixture for five windows, so its rows refer to one another: partner 9741 owns job bag
    // 9741, whose instruction 97411 asks for 10500 copies in bundles of 500, which makes 21
    // bundles. Boxes 97411 and 97412 hold reels of 2000 + 2000 + 1500 and of 2500 copies, 8000
    // together. Every insert has a conflict clause, as each of the five makers calls this.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into partner (code, company, zip, city, street, cimkekod, szallmemo) values (9741, 'Nyomtatvány Kft',"
        " '7621', 'Pécs', 'Király u. 4', 97411, 'Bejárat az udvarról. ') on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, cikkszam, szallmemo) values (9741, '26/9741', 'Címkék 2027',"
        " 9741, 'CK-27', 'Raklapon, fóliázva.') on conflict do nothing;"
        "insert into tervixszotar (kod, szuro, nev) values (97411, 'csomagcimke', 'Dobozcímkék'), (97412,"
        " 'csomagcimke', 'Tasakcímkék') on conflict do nothing;"
        "insert into etikettfo (kod, nev, etfo_tipus, alap, csoport, kep, fixkep, kepfile, memo) values"
        " (97411, 'Dobozcímke 100x70', 0, true, 97411, true, true, '/kepek/logo.png', 'Gyűjtődobozok oldalára,"
        " vonalkóddal.'), (97412, 'Tasakcímke 50x30', 0, false, 97412, false, false, null, 'Kis tasakokra.'),"
        " (97413, 'Raklapkísérő A5', 0, false, 97411, false, false, null, null) on conflict do nothing;"
        "insert into etikettal (kod, sor, cellaszam, cimke1, adattipus1, cimke2, adattipus2) values"
        " (97411, 1, 2, 'Megjegyzés', 17, 'Vonalkód', 19), (97411, 2, 2, 'Sorszám', 7, 'Tömeg', 45)"
        " on conflict do nothing;"
        "insert into szallit (kod, taskaszam, tipus, pld, koteg, ceg, isz, varos, utca, ekaer_suly, cimke) values"
        " (97411, 9741, 1, 10500, 500, 'Nyomtatvány Kft', '7621', 'Pécs', 'Király u. 4', 3.2, 97411)"
        " on conflict do nothing;"
        "insert into cimke (kod, etikett, elotag, sorszam, szabadszoveg, cim, kepfajl) values (97411, 97411, 'CK', '0001',"
        " 'Törékeny!\n5990000001234', 'Címkék 2027 - tekercs', '/kepek/logo.png') on conflict do nothing;"
        "insert into dobozok (kod, megnevezes) values (97411, 'Karton 600x400x300'), (97412, 'Karton 400x300x200')"
        " on conflict do nothing;"
        "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, tomeg_g, teherbiras_kg, ar, cikk)"
        " values (97411, 'EUR raklap', 800, 1200, 144, 25000, 1500, 4200, -1), (97412, 'Egyutas raklap', 800, 1200,"
        " 120, 15000, 800, 1800, -1), (97413, 'Ládaraklap', 1000, 1200, 150, 30000, 2000, 6500, -1)"
        " on conflict do nothing;"
        "insert into dobozraklapon (raklap_kod, doboz_kod, alap) values (97411, 97411, 8), (97411, 97412, 16)"
        " on conflict do nothing;"
        "insert into tasdobozok (tdob_kod, tdob_taska, tdob_szam) values (97411, 9741, 1), (97412, 9741, 2)"
        " on conflict do nothing;"
        "insert into tekercsek (tek_kod, tek_taska, tek_szam, tek_dobozkod, tek_allapot, tek_pld, tek_x_aktiv)"
        " values (974101, 9741, 1, 97411, 10, 2000, true), (974102, 9741, 2, 97411, 10, 2000, true),"
        " (974103, 9741, 3, 97411, 10, 1500, true), (974104, 9741, 4, 97412, 10, 2500, true)"
        " on conflict do nothing"));
}

// The bundle-label dialog on an instruction of 10,500 copies with its label.
QWidget* KotegcimkeAblak()
{
    CimkeAdatok();
    // Job bag 9741 and instruction 97411 come from the fixture just inserted. Load first, then
    // FormShow: the picture is to show the dialog as it stands after both steps.
    auto* f = CreateForm<TKotegcimkeForm>(nullptr);
    f->Betoltes(9741, 97411, false, false);
    f->FormShow();
    return f;
}

// The template picker on the bundle-label templates, the default focused.
QWidget* CimkeValasztoAblak()
{
    CimkeAdatok();
    auto* f = CreateForm<TKotegCimkeSelectForm>(nullptr);
    // The last argument is the key of the template to stand on. It is the one the fixture marks as
    // "alap", so the picture shows the default as the focused line among the templates.
    f->Megnyitas(false, 0, 97411);
    return f;
}

// The pallet dictionary over three kinds, the boxes of the first.
QWidget* RaklapSzotarAblak()
{
    CimkeAdatok();
    return CreateForm<TRaklapSzotar>(nullptr);
}

// The reel picker for 7,000 copies: two boxes, one reel picked by box.
QWidget* TekercsValasztoAblak()
{
    CimkeAdatok();
    auto* f = CreateForm<TUjSzallitTekercsForm>(nullptr);
    // The job bag has 8000 copies on its reels, more than the 7000 asked for, so there is
    // something left to choose. The empty list means that no reel is picked beforehand.
    f->Betoltes(9741, 7000, {});
    // Box 97412 holds a single reel of 2500 copies. Picking it leaves the selection under the 7000
    // wanted, so the picture shows both picked and open reels.
    f->AddDoboz(97412);
    return f;
}

// The import dialog of job bag 26/9741.
QWidget* DiszpoImportAblak()
{
    CimkeAdatok();
    auto* f = CreateForm<TDiszpoImportForm>(nullptr);
    // The job bag is given through the member, not through an opening method; it has to be set
    // before the test shows the window.
    f->FTaska = 9741;
    return f;
}

// The pallet count dialog over three pallet kinds with their counts.
QWidget* RaklapokAblak()
{
    // The dialog works on a table its caller hands over, so an in-memory one will do and the
    // database is not touched. The table is made with the form as its parent and goes with it.
    auto* f = CreateForm<TGetRaklapokForm>(nullptr);
    auto* t = new TClientDataSet(f);
    t->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    t->FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    t->CreateDataSet();
    const char* nevek[] = {"EUR raklap", "Egyutas raklap", "Ládaraklap"};
    for (int i = 0; i < 3; ++i) {
        t->Append();
        t->FieldByName(QStringLiteral("kod"))->SetAsInteger(i + 1);
        t->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nevek[i]));
        // The two counts run against each other: 3, 2, 1 out and 0, 1, 2 back. Each line then has
        // its own pair of figures, so a swapped pair of columns can be seen in the picture.
        t->FieldByName(QStringLiteral("oda"))->SetAsInteger(3 - i);
        t->FieldByName(QStringLiteral("vissza"))->SetAsInteger(i);
        t->Post();
    }
    // Bound after the last Post, so the dialog gets a complete table and not one that is still
    // being filled.
    f->Kotes(t);
    return f;
}

// The other-operation dialog on a hand-made cost line being edited.
QWidget* EgyebMuveletAblak()
{
    auto* f = CreateForm<TAddKtgForm>(nullptr);
    auto* t = new TClientDataSet(f);
    t->FieldDefs().Add(QStringLiteral("MUVELET"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("NEV"), ftString, 100);
    t->CreateDataSet();
    t->Append();
    t->FieldByName(QStringLiteral("MUVELET"))->SetAsInteger(8);
    t->FieldByName(QStringLiteral("NEV"))->SetAsString(QString::fromUtf8("Futárdíj"));
    // Posted and then opened again with Edit: the dialog is given an existing record in edit
    // state, as its caller would give it, and not a new one. The names of the fields are in
    // capitals here; the dialog's controls look them up in the data source.
    t->Post();
    t->Edit();
    f->DataSource1->SetDataSet(t);
    return f;
}

// The bulk update of a job bag's instructions, from its first instruction.
QWidget* DiszpoAktualizalasAblak()
{
    // Two tables are passed on: t with the job bag's number and delivery time, d with the
    // instruction whose values are to be spread to the others. Job bag 9811 exists in memory
    // alone, so the picture does not depend on rows of the database.
    auto* f = CreateForm<TDiszpofrissitesForm>(nullptr);
    auto* t = new TClientDataSet(f);
    t->FieldDefs().Add(QStringLiteral("szam"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("szallitas"), ftDateTime);
    t->CreateDataSet();
    t->Append();
    t->FieldByName(QStringLiteral("szam"))->SetAsInteger(9811);
    t->FieldByName(QStringLiteral("szallitas"))->SetAsVariant(QDateTime(QDate(2026, 12, 21), QTime(14, 30)));
    t->Post();
    auto* d = new TClientDataSet(f);
    // The fields are defined in three groups by type, whole numbers, the weight as a float and the
    // texts, and filled by name below. A new value needs its field in the group of its type first;
    // a name missing here would not be found by FieldByName.
    for (const char* m : {"koteg", "alap", "raklapsor", "forgatas"})
        d->FieldDefs().Add(QString::fromLatin1(m), ftInteger);
    d->FieldDefs().Add(QStringLiteral("ekaer_suly"), ftFloat);
    for (const char* m : {"isz", "varos", "utca", "ceg", "belso"})
        d->FieldDefs().Add(QString::fromLatin1(m), ftString, 100);
    d->CreateDataSet();
    d->Append();
    const QList<QPair<const char*, QVariant>> ertekek = {
        {"koteg", 50}, {"alap", 6}, {"raklapsor", 5}, {"forgatas", 1}, {"ekaer_suly", 12.5}, {"isz", "1117"},
        {"varos", "Budapest"}, {"utca", QString::fromUtf8("Irinyi József u. 4")}, {"ceg", QString::fromUtf8("Vevő Kft")},
        {"belso", QString::fromUtf8("Hátsó kapu")}};
    for (const auto& [m, v] : ertekek)
        d->FieldByName(QString::fromLatin1(m))->SetAsVariant(v);
    d->Post();
    f->Betoltes(t, d, true, true);
    // Ticked after Betoltes, so that nothing the loading puts into the controls can overwrite
    // them. The picture shows the dialog with one value and the widest choice selected.
    f->cbAlap->setChecked(true);
    f->rbMind->setChecked(true);
    return f;
}

// Three rules of the gallery's partner in three categories; the first and
// the last with recipients of several types.
void EsemenySzabalyok()
{
    // The keys carry the fixture: the recipients name their rule in the second column, so rule
    // 9711 has four, rule 9712 two and rule 9713 none. A recipient of type 2 points to group 9711,
    // which is inserted first. The single-rule editor opens rule 9712, whose condition table is
    // 'engedelykateg'.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into csoport (kod, nev) values (9711, 'Gyártás'), (9712, 'Kereskedelem') on conflict do nothing;"
        "insert into esemenyek (kod, esemeny, partner, feltetel, feltetelnev, feltetelvan, feltetellehet,"
        " felteteltabla, relacio, cikk, cikktol, cikkig) values"
        " (9711, 3, 1, 0, 'Nincs', false, false, '', '', false, '', ''),"
        " (9712, 14, 1, 2, 'Engedély = Táska', true, true, 'engedelykateg', '<=', false, '', ''),"
        " (9713, 29, 1, 0, 'Cikkszám: 100-199', false, false, '', '', true, '100', '199') on conflict do nothing;"
        "insert into esemenycimzett (id, kod, tipus, cimzettkod, email, prioritas) values"
        " (9711, 9711, 0, 0, null, 1), (9712, 9711, 2, 9711, null, 3), (9713, 9711, 3, 1, null, 5),"
        " (9714, 9711, 4, 0, 'iroda@nyomda.hu', 1), (9715, 9712, 9, 0, null, 2), (9716, 9712, 5, 0, '36301234567', 1)"
        " on conflict do nothing"));
}

// The list both parameterized suites and the coverage test read. A line either makes its window
// and returns it, or calls a routine that shows one, which the dialog script then catches. Nothing
// is opened while the list is built: the makers are lambdas and run inside their test.
const QList<TGalleryWindow>& Windows()
{
    // Fixture keys are shared by the whole list, and with "on conflict do nothing" the first
    // insert of a key stays. Some lines also open rows that an earlier line inserted. So give a
    // new line keys of its own, and keep a line behind the one whose rows it uses when you move
    // things about.
    static const QList<TGalleryWindow> windows = QList<TGalleryWindow>{
    GALLERY_MADE(TAjanlatLevelForm, "Ajánlathoz tartozó levelek", [] {
        // Two letters for quote 901, one for each of the versions 0 and 1. The header row in level
        // has the sender and the date, and the row in levelfo ties the letter to the quote and
        // version; without the second insert the letters would belong to no quote.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into level (kod, partner, cegnev, usernev, kelt) values (901, 1, 'Nyomda Kft.', 'Kiss Anna',"
            " '2026-12-01'), (902, 1, 'Nyomda Kft.', 'Nagy Béla', '2026-12-03') on conflict do nothing;"
            "insert into levelfo (kod, level, ajanlat, verzio) values (901, 901, 901, 0), (902, 902, 901, 1)"
            " on conflict do nothing"));
        auto* f = CreateForm<TAjanlatLevelForm>(nullptr);
        f->Megnyitas(901);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TAjanlatTaskakForm, "Az ajánlatból készült táskák", [] {
        // The job bags carry the quote's number and version themselves. Their calculations have -1
        // for the quote and the job bag's number in taska, so they count as the job's own and not
        // as versions of the quote.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taska (szam, taskaszam, partner, cim, ajanlat, verzio, kelt) values"
            " (901, '26/0901', 1, 'Szórólap A5', 901, 0, '2026-12-01'),"
            " (902, '26/0902', 1, 'Szórólap A5', 901, 1, '2026-12-05') on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, verzio, pld) values (9941, -1, 901, 0, 1000),"
            " (9942, -1, 902, 1, 2000) on conflict do nothing"));
        auto* f = CreateForm<TAjanlatTaskakForm>(nullptr);
        f->Megnyitas(901);
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_MADE(TTaskaForm, "Táska-szerkesztő", [] {
        // Job bag 9971 with its calculation and one open task. The due-date dialog further down
        // adds another task to the same job bag, so the number is used beyond this line.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9971, 'Galéria Nyomda Kft.') on conflict do nothing;"
            "insert into taska (szam, taskaszam, partner, cim, allapot, memo) values"
            " (9971, '26/9971', 9971, 'Éves jelentés', 1, 'Két színben') on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, verzio, cim, pld) values (99711, -1, 9971, 0, 'Éves jelentés', 500)"
            " on conflict do nothing;"
            "insert into taskatodo (taska, tipus, allapot, hatarido) values (9971, 5, 0, '2026-12-01')"
            " on conflict do nothing"));
        auto* f = CreateForm<TTaskaForm>(nullptr);
        // Opened by its printed number, "26/9971", and not by the key 9971 that the rows use. Both
        // have to be in the fixture for the editor to find it.
        f->GetTaska(QStringLiteral("26/9971"));
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(TUjTaskaForm, "Új táska", [] {
        // The routine gives back the window instead of running it, which is why this line is a
        // made one. The panel for copying is shown by hand so that the picture covers it too.
        TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
        d->lcMasolas->show();
        return static_cast<QWidget*>(d);
    }),
    GALLERY_MADE(TTaskaCikkForm, "Táska cikkek", [] {
        // Two articles of job bag 9781. The first has 4000 of its 12000 delivered and the second
        // none of its 6500, so the delivered column shows a figure and a zero. Later lines insert
        // the same job bag again with fewer columns; whichever runs first decides what the row
        // holds.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taska (szam, taskaszam, cim, partner, rendszam) values (9781, '26/9781', 'Dobozok', 1, 'PO-78')"
            " on conflict do nothing;"
            "insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, pld, meretx, merety, meretz, ar, vtsz, afa,"
            " suly, dobozban, memo, rendszam, tcikk_szallitva) values"
            " (97811, 9781, 1, 'DB-100', 'Hajtogatott doboz 100', 12000, 'db', 120, 80, 40, 38.5, '4819', 27, 42, 250,"
            " 'Négyszín + matt lakk', 'PO-78', 4000),"
            " (97812, 9781, 2, 'DB-200', 'Hajtogatott doboz 200', 6500, 'db', 160, 100, 60, 51, '4819', 27, 64, 150,"
            " 'Kétszín', 'PO-78', 0) on conflict do nothing"));
        // The article page works on an open job-bag editor, so one is made and loaded here
        // although it is not pictured itself. Bind comes after GetTaska: the page needs the job
        // bag to be there.
        auto* t = CreateForm<TTaskaForm>(nullptr);
        t->GetTaska(QStringLiteral("26/9781"));
        TTaskaCikkForm* f = TaskaCikk::TaskaCikkForm();
        f->Bind(t);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TUjTaskaCikkForm, "Cikk", [] {
        auto* f = CreateForm<TUjTaskaCikkForm>(nullptr);
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taskacikkek (kod, taska, sorszam, cikkszam, nev, db, pld, meretx, merety, ar, vtsz, afa, suly,"
            " dobozban, memo) values (97821, 9781, 3, 'DB-300', 'Tetős doboz', 3000, 'db', 200, 150, 64, '4819', 27,"
            " 80, 100, 'Egyszín') on conflict do nothing"));
        // The parameter of this query is called "id", while the fixture's key column is "kod"; the
        // value is the kod of the article inserted just above. ReopenByParam has to come after the
        // insert, or the editor would stand on no record.
        TervixQuery::ReopenByParam(f->Taskacikkek, QStringLiteral("id"), 97821, true);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTaskaCikkImportForm, "Táska cikk importálás"),
    GALLERY_MADE(TSzamlaArakForm, "Számlázás", [] {
        // The calculation belongs to quote 9785, version 0, and the job bag names the same pair;
        // that is how the window finds the costing of the job. The extra items and the invoice
        // line are inserted without a key of their own and without a conflict clause, so each run
        // of this maker adds them again.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taska (szam, taskaszam, cim, partner, ajanlat, verzio, ear, szamlazni, vtsz, afa) values"
            " (9785, '26/9785', 'Falinaptár', 1, 9785, 0, 280, 1500, '4911', 27) on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, verzio, cim, pld, kitotal, egyseg, memo1) values"
            " (97851, 9785, -1, 0, 'Falinaptár', 1500, 420000, 'Ft', 'Bemondani: 1500 db, kétoldalas') on conflict do nothing;"
            "insert into bemunka (munka, szoveg, ertek) values (97851, 'Stancszerszám', 15000), (97851, 'Fóliázás', 8000);"
            "insert into szamla (taska, nev, db, me, netto, vtsz, afa) values (9785, 'Szállítás', 1, 'db', 12000, '6024', 27)"));
        auto* f = CreateForm<TSzamlaArakForm>(nullptr);
        auto* t = CreateTervixQuery(f, QStringLiteral("select * from taska where szam=9785"));
        t->Open();
        auto* sz = CreateTervixQuery(f, QStringLiteral("select * from szamla where taska=9785 order by kod"));
        sz->Open();
        // The parameters are the quote and version of the job bag above, and they must be set
        // before Open. Bind comes last, when the job bag, its invoice lines and the costing are
        // open, since it joins the three.
        f->KalkSQL->ParamByName(QStringLiteral("aj"))->SetAsInteger(9785);
        f->KalkSQL->ParamByName(QStringLiteral("ver"))->SetAsInteger(0);
        f->KalkSQL->Open();
        f->Bind(t, sz);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TTaskaKliseDiszpoForm, "Szállítási cím", [] {
        // The job bag is inserted here too, so that the line also works when run alone through a
        // test filter. Instruction 97841 belongs to it through taskaszam.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taska (szam, taskaszam, cim, partner) values (9781, '26/9781', 'Dobozok', 1)"
            " on conflict do nothing;"
            "insert into szallit (kod, taskaszam, tipus, pld, ceg, kontakt, tel, isz, varos, utca, adoszam, megjegyzes,"
            " memo, belso) values (97841, 9781, 1, 1, 'Vevő Kft raktár', 'Kiss Anna', '+36 30 123 4567', '7600', 'Pécs',"
            " 'Raktár út 2', '12345678-2-02', 'Hátsó kapu', 'Raklapon, fóliázva', 'Hívni érkezés előtt')"
            " on conflict do nothing"));
        // The form comes from a routine and does not exist yet, so the query starts without an
        // owner and is given one with setParent below. Without that step it would be left over
        // when the form is freed.
        auto* t = CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=9781"));
        t->Open();
        TTaskaKliseDiszpoForm* f = TaskaKliseDiszpo::TaskaKliseDiszpoForm();
        t->setParent(f);
        f->Megnyitas(t);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TUjTaskaSzamlaForm, "Számla tétel", [] {
        auto* f = CreateForm<TUjTaskaSzamlaForm>(nullptr);
        // "where false" fetches the columns and no rows: the window needs the structure of an
        // invoice line for a new record. The sequence is named so that the query can take the new
        // line's key from it.
        auto* q = CreateTervixQuery(f, QStringLiteral("select * from szamla where false"), true, QStringLiteral("kod"),
                                    QStringLiteral("szamla_kod_seq"));
        q->Open();
        // The record is appended and filled but not posted, so the window opens on a new line that
        // is still being entered, and nothing of it reaches the table in this maker.
        q->Append();
        q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Szállítás"));
        q->FieldByName(QStringLiteral("vtsz"))->SetAsString(QStringLiteral("4819"));
        q->FieldByName(QStringLiteral("afa"))->SetAsFloat(27);
        q->FieldByName(QStringLiteral("db"))->SetAsFloat(1);
        q->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("db"));
        q->FieldByName(QStringLiteral("netto"))->SetAsFloat(15000);
        q->FieldByName(QStringLiteral("kg"))->SetAsFloat(12.5);
        f->SetSzamla(q);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TVevoKAruCikkekForm, "Vevő cikkei", [] {
        // An article is in the customer's list through the second table, which gives the
        // customer's own number and price for it. Both rows there name partner 9783, the one the
        // window is opened for.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, raktar) values (97831, 'K-DOB-1', 'Doboz 100', 1200),"
            " (97832, 'K-DOB-2', 'Doboz 200', 300) on conflict do nothing;"
            "insert into vridegencikk (vric_cikk, vric_partner, vric_cikkszam, vric_egysegar, vric_dev) values"
            " (97831, 9783, 'V-100', 38.5, 'HUF'), (97832, 9783, 'V-200', 51, 'HUF') on conflict do nothing"));
        auto* f = CreateForm<TVevoKAruCikkekForm>(nullptr);
        f->Megnyitas(9783);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TKliseSetForm, "Klisé garnitúrák", [] {
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into kliseset (kset_kod, kset_nev, kset_allapot, kset_azonosito) values (9981, 'Joghurt fedél', 20,"
            " 'JF-1') on conflict do nothing;"
            "insert into klise (klis_kod, klis_klisesetkod, klis_nev) values (99811, 9981, 'Cyan'), (99812, 9981, 'Magenta')"
            " on conflict do nothing"));
        // The button's handler is called directly, because the window is not shown yet and a click
        // would have nothing to hit. The same is done in the other listing windows: the search has
        // to run before the picture is taken, or the grid would be empty.
        auto* f = CreateForm<TKliseSetForm>(nullptr);
        f->StartClick();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TUjKliseSetForm, "Klisé garnitúra"),
    GALLERY_WINDOW(TUjSetKliseForm, "Klisé"),
    GALLERY_WINDOW(TKlisesetImportForm, "Klisé import"),
    GALLERY_WINDOW(TUjKliseRendelesForm, "Klisé rendelés"),
    GALLERY_WINDOW(TTaskaKliseForm, "Klisék"),
    GALLERY_WINDOW(TUjKliseForm, "Klisé "),
    GALLERY_WINDOW(TUjKlisetagForm, "Klisé patch"),
    GALLERY_MADE(TStancForm, "Szerszámok", [] {
        // One tool in use and one thrown away, of the same kind, so the window's handling of the
        // two states can be seen. The kind is a dictionary entry and comes first, since both tools
        // name it as 9971.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into tervixszotar (kod, szuro, nev, sorrend) values (9971, 'stanckateg', 'Stancforma', 1)"
            " on conflict do nothing;"
            "insert into stanca (kod, sorszam, nev, stanc_tul_kod, allapot, x, y) values (9971, 'S-1', 'Címke 100x70',"
            " 9971, 'Aktív', 100, 70), (9972, 'S-2', 'Régi doboz', 9971, 'Kidobva', 200, 150) on conflict do nothing"));
        auto* f = CreateForm<TStancForm>(nullptr);
        // Set before the test shows the window, so that the tool to stand on is known by then.
        f->SelectedStancKod = 9971;
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TStancTartozekForm, "Tartozék"),
    GALLERY_WINDOW(TStancHistForm, "Történet"),
    GALLERY_WINDOW(TSTancListForm, "Szerszámok"),
    GALLERY_WINDOW(TStancListaForm, "Szerszámok"),
    GALLERY_WINDOW(TTagstancForm, "Szerszámok"),
    GALLERY_WINDOW(TStancTulajdonsagForm, "Szerszám"),
    GALLERY_WINDOW(TUjSzerszamTulajdonsagForm, "Szerszám tulajdonság"),
    GALLERY_WINDOW(Tfrm_StancTulajdonsagok, "Kategória tulajdonságok szerkesztése"),
    GALLERY_WINDOW(TUjStancRendelesForm, "Szerszám rendelés"),
    GALLERY_WINDOW(TStancRendelesForm, "Szerszám rendelés"),
    GALLERY_MADE(TStancSelejtezesForm, "Szerszám selejtezés", [] {
        auto* f = CreateForm<TStancSelejtezesForm>(nullptr);
        f->Frissites();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TStancSelejtEmailForm, "Szerszám selejtezés"),
    GALLERY_WINDOW(TUjAlakForm, "Alak"),
    GALLERY_WINDOW(TAlakokForm, "Alak törzs"),
    GALLERY_MADE(TLevelSablonForm, "Sablonok", [] {
        auto* f = CreateForm<TLevelSablonForm>(nullptr);
        f->Elokeszites(-1, 7, false);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TLevelSablonValasztoForm, "Sablon választás"),
    GALLERY_WINDOW(TSzotarForm, "Szótár"),
    GALLERY_WINDOW(TBatchInfoForm, "Batch info"),
    GALLERY_WINDOW(TParflxGepekForm, "Gép típusok"),
    GALLERY_WINDOW(TICCProfilForm, "Színprofilok"),
    GALLERY_WINDOW(TTovabbKuldForm, "Továbbküld"),
    GALLERY_WINDOW(TVKGepForm, "Gép"),
    GALLERY_MADE(TFolyKeresForm, "Listázás", [] {
        auto* f = CreateForm<TFolyKeresForm>(nullptr);
        f->btnStartClick();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TSzamlaTaskaLezarasokForm, "Lezárás"),
    GALLERY_WINDOW(TTaskaMunkaCsereForm, "Csere"),
    GALLERY_MADE(Tfrm_Ikonkepszerk, "Képek kiválasztása", [] {
        auto* f = CreateForm<Tfrm_Ikonkepszerk>(nullptr);
        f->ListaToltes();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(Tfrm_Sablonok, "Sablonok"),
    GALLERY_WINDOW(Tfrm_SablonMod, "Sablon módosítása"),
    GALLERY_WINDOW(TSablonTaskaForm, "Sablon adatok"),
    GALLERY_MADE(Tfra_TaskaWyskDetail, "", [] { return static_cast<QWidget*>(new Tfra_TaskaWyskDetail()); }),
    Daily(GALLERY_MADE(TTaskaInfoForm, "Táska info", [] {
        // Job bag 9972 is used by two more lines below, the saddle-stitching window and the sample
        // copies, which open it without inserting it. Keep this line in front of them.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9972, 'Info Nyomda Kft.') on conflict do nothing;"
            "insert into taska (szam, taskaszam, partner, cim, allapot, kelt) values"
            " (9972, '26/9972', 9972, 'Katalógus', 1, '2026-12-01') on conflict do nothing"));
        auto* f = CreateForm<TTaskaInfoForm>(nullptr);
        f->TaskaSzam = QStringLiteral("26/9972");
        // The member and the argument carry the same number: the member is what the window goes on
        // working with, and the call fills the page now, before the picture.
        f->LoadtaskaPrint(f->TaskaSzam);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(TIrkaForm, "Irkafűzés", [] {
        auto* f = CreateForm<TIrkaForm>(nullptr);
        f->Szam = 9972;
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTaskalezarDatumForm, "Lezárás"),
    GALLERY_MADE(TVQNXTVForm, "Tagok", ([] {
        // A cover and an inner part, the inner one printed, then cut.
        auto* f = CreateForm<TVQNXTVForm>(nullptr);
        // The table is put together in memory: three text fields first, then eight whole numbers.
        // The loop below writes its eleven values by position, so the order of these two lists and
        // the order of the values belong together and must be changed together.
        auto* d = new TClientDataSet(f);
        for (const char* n : {"tipus_nev", "gepnev", "papirnev"})
            d->FieldDefs().Add(QString::fromLatin1(n), ftWideString, 60);
        for (const char* n : {"kod", "tag_parent", "tag_fosorszam", "oldal", "szin1", "szin2", "papirsuly", "maxoldal"})
            d->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
        d->CreateDataSet();
        // Szulo is the part a step follows, -1 for none: cutting 9903 hangs on printing 9902, so
        // the window has a tree to draw and not just a list. Szin goes into both colour columns,
        // and a step without colours also gets weight 0: for 9903 that is 0, 0 and 0.
        const struct {
            int Kod, Szulo, Sorszam, Oldal, Szin;
            const char *Nev, *Gep, *Papir;
        } tagok[] = {{9901, -1, 1, 4, 4, "Borító", "Speedmaster", "Műnyomó 250 g"},
                     {9902, -1, 2, 64, 4, "Belív nyomás", "Speedmaster", "Ofszet 90 g"},
                     {9903, 9902, 2, 64, 0, "Belív vágás", "Polar 115", ""}};
        for (const auto& t : tagok) {
            d->Append();
            const QVariantList ertekek{QString::fromUtf8(t.Nev), QString::fromUtf8(t.Gep), QString::fromUtf8(t.Papir),
                                       t.Kod, t.Szulo, t.Sorszam, t.Oldal, t.Szin, t.Szin, t.Szin ? 90 : 0, 16};
            for (int i = 0; i < ertekek.size(); ++i)
                d->Fields()[i]->SetAsVariant(ertekek[i]);
            d->Post();
        }
        // The data source and the table both have the form as parent, so they live as long as the
        // window that shows them. The table is complete before it is bound.
        auto* s = new TDataSource(f);
        s->SetDataSet(d);
        f->SetDataSource(s);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TProblemaForm, "Probléma"),
    GALLERY_WINDOW(TLezarasLogForm, "Készre jelentések"),
    GALLERY_WINDOW(TfrmGetUserForm, "Felhasználó választás"),
    GALLERY_WINDOW(TKontirtorzsForm, "Kontírszámok"),
    GALLERY_WINDOW(TTaskaTobbletForm, "Többlet példány"),
    GALLERY_WINDOW(TTagStatForm, "Ívenkénti összesítés"),
    GALLERY_WINDOW(TtagInfoForm, "Tag"),
    GALLERY_WINDOW(TPalettalistaForm, "Anyagok"),
    GALLERY_MADE(TTaskaMintaForm, "Minta példányok", [] {
        auto* f = CreateForm<TTaskaMintaForm>(nullptr);
        f->Megnyitas(9972);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TaltaskakForm, "Kapcsolódó táskák"),
    GALLERY_WINDOW(THibaJelentoForm, "Hibajelentők"),
    GALLERY_WINDOW(TctpmasoltlemezekForm, "Másolás"),
    GALLERY_WINDOW(TDTolIgForm, "Időszak"),
    GALLERY_WINDOW(Tfrm_CMRMain, "CMR dokumentumok"),
    GALLERY_WINDOW(TfrmProofok, "Proofok"),
    GALLERY_WINDOW(TGyKPalettaForm, "Gyártásközi paletták"),
    GALLERY_WINDOW(TInzertekForm, "Inzertek"),
    GALLERY_WINDOW(TInzertKiadasForm, "Inzert kiadás"),
    GALLERY_WINDOW(TKiszerelesAktivDobozForm, "Folytatás"),
    GALLERY_WINDOW(TKiszerelesPldForm, "Kész mennyiség"),
    GALLERY_WINDOW(TmontirvazlatokForm, "Montírvázlatok"),
    GALLERY_WINDOW(TtaskanaploForm, "Napló"),
    GALLERY_WINDOW(TTaskacommentForm, "Feljegyzések"),
    GALLERY_WINDOW(TTaskaTDNyilatkozatForm, "Termékdíj nyilatkozatok"),
    GALLERY_WINDOW(TTekercskiszerelesForm, "Kiszerelés"),
    GALLERY_WINDOW(TUjInzertForm, "Inzert"),
    GALLERY_WINDOW(TAlvkeresForm, "Alvállalkozói rendelések"),
    GALLERY_WINDOW(TTaskaKiszerelesForm, "Kiszerelés"),
    GALLERY_WINDOW(TTDNyilatkozatokForm, "Nyilatkozatok"),
    GALLERY_WINDOW(TSabUzenetForm, "Sablon üzenetek"),
    GALLERY_WINDOW(TRendInfoForm, "Rendelés"),
    GALLERY_WINDOW(TDrestovaSpecForm, "Egyéb tételek"),
    GALLERY_WINDOW(TEgyebarForm, "Egyéb tétel"),
    GALLERY_WINDOW(TUjISOForm, "Új hiba"),
    GALLERY_WINDOW(TAModForm, "Törzsadatok"),
    GALLERY_WINDOW(TAddImageForm, "Kép hozzáadása"),
    Daily(GALLERY_MADE(TAjanlatForm, "Ajánlat szerkesztő - 9961", [] {
        // A quote of two costed versions, the first with its parts.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9961, 'Galéria Nyomda Kft.') on conflict do nothing;"
            "insert into ajanlat (szam, partner, cim, verzio) values (9961, 9961, 'Éves jelentés', 3)"
            " on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_me_tipus, elokeszit, nyomas, koteszet,"
            " anyag, alvall, fedezet, afedezet, fedalv, egyeb, arfolyam, ok, allapot, kitotal, kime, dev) values"
            " (99611, 9961, -1, 1, '1 000 pld', 1000, 1, 12000, 48000, 9000, 64000, 5000, 20, 10, 5, 0, 395, true, 1,"
            " 152.5, 'db', 'Ft'),"
            " (99612, 9961, -1, 2, '2 000 pld', 2000, 1, 12000, 81000, 15000, 121000, 9000, 20, 10, 5, 0, 395, false, 0,"
            " 0, null, null) on conflict do nothing;"
            "insert into tag (kod, munka, techkod, oldal, szin1, szin2, papirnev, papirsuly, megj) values"
            " (996111, 99611, 1, 48, 4, 4, 'Offset 90', 90, 'Belív'),"
            " (996112, 99611, 1, 4, 4, 0, 'Műnyomó 250', 250, 'Borító') on conflict do nothing;"));
        // Version 1 has two parts and a finished price, version 2 has neither, so the editor shows
        // a costed and an open version side by side. Quote 9961 is opened again by the costing
        // sheet, the offers and the request letters further down.
        auto* f = CreateForm<TAjanlatForm>(nullptr);
        f->Betoltes(9961, -1, true);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TAutologForm, "Történet"),
    GALLERY_WINDOW(TAutokalkForm, "Autokalkuláció"),
    GALLERY_WINDOW(TAutoKalktagValasztasForm, "Tag választás"),
    GALLERY_WINDOW(TBlPapTorzsForm, "Tekercses anyagok"),
    GALLERY_WINDOW(TBoritekForm, "Boríték"),
    GALLERY_WINDOW(TBeszallInfoForm, "Beszállítások"),
    GALLERY_WINDOW(TBorvintaPartnerFajlokForm, "Partner fájlok"),
    GALLERY_WINDOW(TBookletForm, "Booklet gyártás"),
    GALLERY_MADE(TBorTagForm, "Boríték tag", [] { return EgyszeruTag<TBorTagForm>(100); }),
    GALLERY_MADE(TCRMListaForm, "Események Listázás", [] {
        // The dates are counted from the day of the run, so the entries stay near today whenever
        // the test runs and a date filter does not drop them. Entry 9002 names 9001 as the one it
        // follows, which gives the list a chain besides two entries that stand alone.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into crm (kod, partner, userkod, followupuser, datum, cim, memo, followup, followupdate,"
            " feladattipus, adattipus, adat, elozmeny) values"
            " (9001, 1, 1, 1, current_date - 2, 'Ajánlatkérés', 'Szórólap 5000 db', true, current_date, 2, 0, '', 0),"
            " (9002, 1, 1, 1, current_date - 1, '>Ajánlatkérés', 'Árajánlat elküldve', false, null, 0, 1, '4711', 9001),"
            " (9003, 1, -2, 1, current_date, 'Reklamáció', 'Színeltérés', true, current_date + 3, 4, 0, '', 0)"
            " on conflict do nothing"));
        auto* f = CreateForm<TCRMListaForm>(nullptr);
        // The filter ticks are cleared before the search, so that no preset tick can hide one of
        // the three entries.
        f->SzuroPipakTorlese();
        f->Start();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TCheckTagForm, "Esetleg..."),
    GALLERY_WINDOW(TCikkcsoportvalasztoForm, ""),
    GALLERY_WINDOW(TCsopValForm, "Csoport választó"),
    GALLERY_WINDOW(TDFlxKilovesForm, "Kilövés"),
    GALLERY_MADE(TDobozTagForm, "Doboz tag", [] { return EgyszeruTag<TDobozTagForm>(28); }),
    GALLERY_WINDOW(TEmailCimKeresoForm, "Keresés"),
    GALLERY_MADE(TEsemenyModosForm, "Esemény", [] {
        EsemenySzabalyok();
        auto* f = CreateForm<TEsemenyModosForm>(nullptr);
        // Rule 9712 is read first, then the values its condition can take, from the same
        // 'engedelykateg' that the fixture stores as the rule's table. Betoltes fills the window
        // from both, so it has to be the last step.
        TervixQuery::ReopenByParam(f->qEsemeny, QStringLiteral("kod"), 9712, true);
        f->FeltetelErtekek = Esemenyek::FeltetelErtekek(QStringLiteral("engedelykateg"), QString());
        f->Betoltes();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TEsemenyekEmailCimForm, "E-mail"),
    GALLERY_MADE(TEsemenyekForm, "Értesítések", [] {
        EsemenySzabalyok();
        auto* f = CreateForm<TEsemenyekForm>(nullptr);
        f->PartnerKod = 1;
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TEsemenyekSMSForm, "SMS"),
    GALLERY_WINDOW(TFajlKonyvtarForm, "Fájl csatolás/feltöltés"),
    GALLERY_WINDOW(TFajlokForm, "Fájlok"),
    GALLERY_WINDOW(TFeljegyzesekForm, "Feljegyzések"),
    GALLERY_WINDOW(TFigyelForm, "Figyelmeztetés"),
    GALLERY_WINDOW(TFindBestForm, "Optimális papírméret"),
    GALLERY_MADE(TGepForm, "Gépek", [] {
        // Machine 961 with its price step. The price is added when the machine has none, as that
        // table gets no key here that a conflict could be seen on. The plate price window that
        // follows is opened for the same machine.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod, werk) values (961, 'Speedmaster', 1, 4) on conflict do nothing;"
            "insert into gepar (gep, ivtol, ar1, ar2, ar3, ar4) select 961, 0, 12, 20, 28, 36"
            " where not exists (select 1 from gepar where gep=961)"));
        return static_cast<QWidget*>(CreateForm<TGepForm>(nullptr));
    }),
    GALLERY_WINDOW(TGetCheckListForm, "Választás"),
    GALLERY_WINDOW(TGridPageSetupForm, "Oldal beállítás"),
    GALLERY_MADE(TLemezarakForm, "Lemez árak", [] {
        // The constructor takes the machine, so the form is built with new, and AfterConstruction
        // is called by hand once the object is complete. Other forms made with new and an
        // argument, such as the ink list and the imposition catalogue, follow the same two steps.
        auto* f = new TLemezarakForm(961);
        f->AfterConstruction();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TFlexoHengerForm, "Hengerek", [] {
        // Each roller is checked by machine and size, so the statement adds the ones that are
        // missing and can be run again. The last two figures passed to Megnyitas are the size the
        // rollers are compared with; the list has smaller and larger ones than that.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod, maxx, palyakoz) values (971, 'Flexo 6', 40, 400, 3)"
            " on conflict do nothing;"
            "insert into hengerek (gep, meret, fog, nev, megjegyzes) select 971, m, f, n, 'raktár' from (values"
            " (96, 30, 'Kicsi'), (200, 63, ''), (300, 94, 'Közepes'), (350, 110, 'Nagy')) v(m, f, n)"
            " where not exists (select 1 from hengerek where gep=971 and meret=m)"));
        auto* f = CreateForm<TFlexoHengerForm>(nullptr);
        f->Megnyitas(nullptr, 971, 98, 50);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TFlexoSzinForm, "Színek", [] {
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod, maxx, palyakoz) values (971, 'Flexo 6', 40, 400, 3)"
            " on conflict do nothing;"
            "insert into flxanilox (gep, nev, kimerites) select 971, 'Anilox 3,5', 3.5"
            " where not exists (select 1 from flxanilox where gep=971);"
            "insert into partszin (id, partner, szin, ar, minimum, pantone) values (972, -1, 'Pantone 185 C', 24,"
            " 1, '185 C') on conflict (id) do nothing"));
        auto* f = CreateForm<TFlexoSzinForm>(nullptr);
        // The key -1 matches no row, so the query opens empty and editable and Append gives the
        // dialog a new ink row. The row stays unposted: the dialog shows it as one being entered.
        TTervixQuery* sor = CreateTervixQuery(f, QStringLiteral("select * from szitatag where kod=-1"), true,
                                              QStringLiteral("kod"));
        sor->Open();
        sor->Append();
        // Pairs of a field name and a value, written in one loop because the values have different
        // types and QVariant carries each of them. The ink and the anilox roller named here are
        // the ones inserted above, so the dialog can find both in its lists.
        for (const auto& [mezo, ertek] : {std::pair{"sor", QVariant(1)}, std::pair{"nev", QVariant("Pantone 185 C")},
                                          std::pair{"terulet", QVariant(3.5)}, std::pair{"telitett", QVariant(60)},
                                          std::pair{"festekar", QVariant(24)}, std::pair{"minimum", QVariant(1)},
                                          std::pair{"hengernev", QVariant("Anilox 3,5")},
                                          std::pair{"sztag_ragtipus", QVariant("P")}})
            sor->FieldByName(QLatin1String(mezo))->SetAsVariant(ertek);
        f->Elokeszites(sor, 40, 971, -1);
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_MADE(TFlexoTagForm, "Flexo tag", [] {
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod, maxx, palyakoz) values (971, 'Flexo 6', 40, 400, 3)"
            " on conflict do nothing;"
            "insert into hengerek (gep, meret, fog) select 971, 320, 100"
            " where not exists (select 1 from hengerek where gep=971);"
            "insert into termektipus (tertip_kod, tertip_nev, tertip_param1kell, tertip_param1jel, tertip_x_keplet,"
            " tertip_y_keplet) values (971, 'Tasak', true, 'P', '2*X+P', 'Y') on conflict do nothing;"
            "insert into gep (kod, nev, techkod) values (972, 'Csévélő', 62) on conflict do nothing;"
            "insert into munka (kod, taska, cim, pld, meretx, merety, meretz, mun_termektipus) values (9971, 1,"
            " 'Címke', 30000, 96, 50, 10, 971) on conflict do nothing;"
            "insert into tag (kod, munka, techkod, gep, meretx, merety, henger, palya, prody, vagottx, palyakoz,"
            " szin1, szin2, rendelt, papirnev, megj, montir, masol) values (99711, 9971, 40, 971, 76, 50, 320, 3,"
            " 4, 250, 3, 4, 1, 30000, 'PP fehér 60', 'Címke', true, true) on conflict do nothing;"
            "insert into szitatag (tag, sor, nev, terulet, telitett, festekar, minimum, hengernev) select 99711, s,"
            " n, 3.5, t, 24, 1, 'Anilox 3,5' from (values (1, 'Cyan', 40), (2, 'Magenta', 25), (3, 'Fehér', 100))"
            " v(s, n, t) where not exists (select 1 from szitatag where tag=99711);"
            "insert into flxkasiranyag (tag, papirnev, papirx, papirsuly, volumen, papirar, ragasztosuly)"
            " select 99711, 'PET 12 matt', 250, 17, 12, 900, 2"
            " where not exists (select 1 from flxkasiranyag where tag=99711);"));
        // The laminate layers, the roll finishing machines and the product types.
        const TTechnologiak kapcsolok = Technologiak;
        // Saves the switches this maker is about to turn on. They are shared by the whole program,
        // so a value left on would change the windows of later tests.
        const bool kasir = GyekDataModule::TechnologiaKapcsolok[37];
        Technologiak[33] = Technologiak[38] = true;
        GyekDataModule::TechnologiaKapcsolok.Set(37, true);
        // The switches matter while the form is being built and are set back directly afterwards,
        // before any data is loaded. Moving the creation out of this bracket would give a window
        // without the laminate layers and finishing machines.
        auto* f = CreateForm<TFlexoTagForm>(nullptr);
        Technologiak = kapcsolok;
        GyekDataModule::TechnologiaKapcsolok.Set(37, kasir);
        TTervixQuery* munka = CreateTervixQuery(f, QStringLiteral("select * from munka where kod = 9971"));
        munka->Open();
        // Calculation first, part second, as in the simple editors. Part 99711 belongs to
        // calculation 9971, the record that was just opened.
        f->SetMunkaDataSet(munka);
        f->TagBetoltes(99711);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TFLxKiteritettForm, "Kiterített méret"),
    GALLERY_WINDOW(TFlxKilovesForm, "Kilövés"),
    GALLERY_WINDOW(TFlxpaptorzsForm, "Tekercses anyagok"),
    GALLERY_WINDOW(THabAnyagForm, "Hab alapanyag"),
    GALLERY_MADE(THTMLEditorForm, "Tervix HTML Szerkesztő", [] {
        // a letter text with its help beside it
        auto* f = CreateForm<THTMLEditorForm>(nullptr);
        // The texts are put into the form's members before it is shown; the first is the letter
        // being edited, the second the help that stands beside it. The letter mixes a heading,
        // bold text and a list, so the picture covers the common kinds of formatting.
        f->FHTMLText = QStringLiteral("<h1>Ajánlat</h1><p>Tisztelt <b>Partnerünk</b>!</p><p>Köszönjük megkeresését,"
                                      " árajánlatunkat az alábbiakban küldjük.</p><ul><li>Szórólap A5</li>"
                                      "<li>Névjegykártya</li></ul>");
        f->FSugoHTMLText = QStringLiteral("<p>A <i>%PARTNER%</i> helyére a partner neve kerül.</p>");
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TNagyHTMLEditorFrame, "", [] {
        // the editor frame on its own, with a letter and its help
        auto* f = new TNagyHTMLEditorFrame();
        f->LoadHTMLs(QStringLiteral("<h1>Ajánlat</h1><p>Tisztelt <b>Partnerünk</b>!</p><ul><li>Szórólap A5</li></ul>"),
                     QStringLiteral("<p>A <i>%PARTNER%</i> helyére a partner neve kerül.</p>"));
        f->SetSugoPanel(true);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(THTML_SablonszovegForm, "Sablonszövegek"),
    GALLERY_WINDOW(THirOlvasasForm, "Hirdetés"),
    GALLERY_MADE(TJelzoTorzsForm, "Lezárások", [] {
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into jelzo (szam, nev, lezaras, szin) values (1, 'Elküldve', false, -1),"
            " (2, 'Megrendelve', true, 65280), (3, 'Elveszett', true, 255) on conflict do nothing"));
        auto* f = CreateForm<TJelzoTorzsForm>(nullptr);
        f->FormShow();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TKalkForm, "Kalkuláció"),
    GALLERY_MADE(Tfrm_Levelfo_Csoportositasa, "Levél csoportosítás beállítások", [] {
        auto* f = CreateForm<Tfrm_Levelfo_Csoportositasa>(nullptr);
        f->Beallitas({QStringLiteral("meret"), QStringLiteral("pld")}, 0, nullptr, nullptr, nullptr, true);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TLeveltagArakForm, "Tag árak"),
    GALLERY_MADE(TListaarForm, "Lista árak", [] {
        auto* f = CreateForm<TListaarForm>(nullptr);
        f->Megnyitas(-1);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TTermekekForm, "Lista árak, kedvezmények", [] {
        auto* f = CreateForm<TTermekekForm>(nullptr);
        f->Megnyitas();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TTasKategForm, "Kategóriák", [] {
        auto* f = CreateForm<TTasKategForm>(nullptr);
        f->Megnyitas();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTasKategSzerkesztoForm, "Kategória"),
    GALLERY_MADE(TKategValasztForm, "Termék kategóriák", [] {
        auto* f = CreateForm<TKategValasztForm>(nullptr);
        f->Betoltes();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TrtfsablonForm, "Levél sablon dokumentumok", [] {
        auto* f = CreateForm<TrtfsablonForm>(nullptr);
        f->Megnyitas();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TRTFNyomtatForm, "Levél sablon nyomtatás"),
    GALLERY_WINDOW(TIgenylesForm, "Anyagigénylés"),
    Daily(GALLERY_MADE(TIvesTagForm, "Íves tag", [] {
        // The page limit is set by a separate update and not in the insert: the calculation
        // window's line inserts the same two parts without it, and then the insert here would be
        // skipped while the update still takes effect. The screen ink hangs on part 99511, the one
        // the editor opens.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod) values (951, 'Heidelberg', 1), (952, 'Xerox', 20) on conflict do nothing;"
            "insert into munka (kod, taska, cim, pld, meretx, merety) values (9951, 1, 'Katalógus', 1000, 210, 297)"
            " on conflict do nothing;"
            "insert into tag (kod, munka, techkod, gep, oldal, szin1, szin2, papirnev, papirsuly, megj) values"
            " (99511, 9951, 1, 951, 32, 4, 4, 'Offset 90', 90, 'Belív'),"
            " (99512, 9951, 20, 952, 4, 4, 0, 'Műnyomó 250', 250, 'Borító') on conflict do nothing;"
            "update tag set maxoldal=16 where kod=99511;"
            "insert into szitatag (kod, tag, gep, szin1, szin2, nev, megjegyzes) values"
            " (99513, 99511, 951, 1, 0, 'Virel arany', 'borító') on conflict do nothing;"));
        // The machines were inserted by plain SQL, past the costing data module, so its own
        // machine list is read again before the editor is made. Without this the part would name
        // machine 951 while the list does not have it yet.
        GetGyekData()->RefreshLocalGep();
        auto* f = CreateForm<TIvesTagForm>(nullptr);
        // Made for an installation with the job attributes and lamination,
        // so that the panels show beside the screen colours.
        const int kod = TervixCommonTools::Nyomda.kod;
        // The installation's code and the switch are both saved before either is changed, and both
        // are set back right after InitTagform, which is the step that builds the panels by them.
        // Loading the part below already runs under the gallery's own settings.
        const bool kasir = Technologiak[11];
        TervixCommonTools::Nyomda.kod = 238;
        Technologiak[11] = true;
        f->InitTagform();
        TervixCommonTools::Nyomda.kod = kod;
        Technologiak[11] = kasir;
        TTervixQuery* munka = CreateTervixQuery(f, QStringLiteral("select * from munka where kod = 9951"));
        munka->Open();
        f->Presenter()->SetMunka(munka);
        // The presenter gets the open calculation before it loads part 99511 of it. The query has
        // the form as its owner, so it lasts as long as the window.
        f->Presenter()->TagBetoltes(99511);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TKTabla1Form, "Kötészeti anyagok"),
    GALLERY_WINDOW(TKimenoEmailekForm, "Kimenő e-mailek"),
    Daily(GALLERY_MADE(TMLInfoForm, "Munkalapok", [] {
        // the worksheet entries of job bag 26/9701 on two machines
        KeszletAdatok();
        // The names, machines and operations come before the sheets and entries that use them. The
        // first four tables are filled without a column list, so these values depend on the column
        // order of the schema. There is no conflict clause: this fixture is meant to be inserted
        // once in a database.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into dolgozo values (9701, 'Nagy Ida'), (9702, 'Kis Ede'); insert into ktghely values (9701, 'Nyomda');"
            "insert into mgep values (9701, 'Heidelberg SM', 9701), (9702, 'Vágógép', null);"
            "insert into mmuvelet values (9701, 'Nyomás', 2500, 12000), (9702, 'Vágás', 800, 6000);"
            "insert into munkalap values (9701, '2026-12-14', 9701), (9702, '2026-12-15', 9702);"
            "insert into tetel (szam, taska, gep, muvelet, netto, brutto, ora, kezd, iv) values"
            " (9701, '26/9701', 9702, 9702, 500, 510, 0, '08:00', 3), (9701, '26/9701', 9701, 9701, 3000, 3100, 90,"
            " '10:00', 4), (9702, '26/9701', 9701, 9701, 1000, 1000, 60, '09:00', 5)"));
        auto* f = CreateForm<TMLInfoForm>(nullptr);
        f->Beallitas(QStringLiteral("26/9701"), -1);
        f->Megnyitas();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(Tfrm_HeidiTaskaFeladas, "Heidelberg feladás"),
    GALLERY_WINDOW(Tfrm_Heidi_Teszt_Feladas, "Heidelberg teszt feladás"),
    GALLERY_WINDOW(Tfrm_HeidiFeladasNaplo, "Heidelberg feladás napló"),
    GALLERY_WINDOW(THeidiTagokForm, "Heidelberg listázás"),
    GALLERY_WINDOW(THeidiLogForm, "Nyomógép sebesség"),
    Daily(GALLERY_MADE(TProgInfoForm, "Termelési program", [] {
        ProgramAdatok();
        // ProgramAdatok has put four entries for job bag 9701 into the schedule, three for its
        // parts and one for the whole product; the window is opened on that number. The second
        // argument is empty, as no other window asks for it.
        auto* f = CreateForm<TProgInfoForm>(nullptr);
        f->Megnyitas(9701, nullptr);
        return static_cast<QWidget*>(f);
    })),
    Daily(GALLERY_MADE(TProgFoForm, "Termelés programozás", [] {
        ProgramAdatok();
        auto* f = CreateForm<TProgFoForm>(nullptr);
        ProgFo::Taska_Programba_Toltese(f, 9701, false, false);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TTaskaProgbanListaForm, "Programozás"),
    GALLERY_MADE(THabTagForm, "Hab tag", [] { return EgyszeruTag<THabTagForm>(26); }),
    GALLERY_MADE(TInfoTagForm, "Info tag", [] { return EgyszeruTag<TInfoTagForm>(50); }),
    GALLERY_MADE(TIvesitestagTagForm, "Ívesítés", [] { return EgyszeruTag<TIvesitestagTagForm>(103); }),
    GALLERY_WINDOW(TPldMasolForm, "Verzió másolás"),
    GALLERY_WINDOW(TUjTagForm, "Új tag"),
    GALLERY_WINDOW(TMasolForm, "Exportálás"),
    Daily(GALLERY_SHOWN(TKalklapForm, "Kalklap", ([] {
        // the costing of the quote editor's first version (the quote line above)
        using TAjanlatPtr = std::unique_ptr<TAjanlatForm, TFormDeleter>;
        // The quote editor is a helper here and not the pictured window, so it is held by a
        // pointer with the form deleter and freed when the routine ends. The costing sheet opens
        // from its button's handler, and that call comes back after the dialog script has closed
        // the sheet.
        TAjanlatPtr a(CreateForm<TAjanlatForm>(nullptr));
        a->Betoltes(9961, -1, true);
        a->Ujraszamolas();
        a->KalkIdokClick();
    }), false)),
    GALLERY_MADE(TPufiTagForm, "Légpárnás fólia gyártás", [] { return EgyszeruTag<TPufiTagForm>(104); }),
    GALLERY_WINDOW(TKomponensekForm, "Komponensek"),
    GALLERY_MADE(TKomponensValasztForm, "Komponens választás", ([] {
        // The window gets a pointer to the list and does not own it, so the list is static and
        // outlives every window made on it. The check on Active makes a second run use the filled
        // table again instead of defining its fields twice.
        static TClientDataSet lista;
        if (!lista.Active()) {
            lista.FieldDefs().Add(QStringLiteral("kell"), ftBoolean);
            lista.FieldDefs().Add(QStringLiteral("cim"), ftString, 100);
            lista.FieldDefs().Add(QStringLiteral("pld"), ftFloat);
            lista.FieldDefs().Add(QStringLiteral("meretx"), ftFloat);
            lista.FieldDefs().Add(QStringLiteral("merety"), ftFloat);
            lista.FieldDefs().Add(QStringLiteral("meretz"), ftFloat);
            lista.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
            lista.CreateDataSet();
            const std::tuple<const char*, double, double, double, double> sorok[] = {
                {"Doboz", 1000, 200, 150, 80}, {"Betét", 1000, 190, 140, 0}, {"Címke", 2000, 90, 50, 0}};
            int kod = 1;
            for (const auto& [cim, pld, x, y, z] : sorok) {
                lista.Append();
                // The second component is left unticked, so the picture shows both states of the
                // check column. The key is counted up in the last assignment, after this
                // comparison has used it.
                lista.FieldByName(QStringLiteral("kell"))->SetAsBoolean(kod != 2);
                lista.FieldByName(QStringLiteral("cim"))->SetAsString(QString::fromUtf8(cim));
                lista.FieldByName(QStringLiteral("pld"))->SetAsFloat(pld);
                lista.FieldByName(QStringLiteral("meretx"))->SetAsFloat(x);
                lista.FieldByName(QStringLiteral("merety"))->SetAsFloat(y);
                lista.FieldByName(QStringLiteral("meretz"))->SetAsFloat(z);
                lista.FieldByName(QStringLiteral("kod"))->SetAsInteger(kod++);
                lista.Post();
            }
        }
        auto* f = CreateForm<TKomponensValasztForm>(nullptr);
        f->SetLista(&lista);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TKotAnyagForm, "Kötészeti anyagok"),
    GALLERY_MADE(TLDBTekercstagForm, "Leporelló tag", [] { return EgyszeruTag<TLDBTekercstagForm>(14); }),
    GALLERY_MADE(TLTekercstagForm, "Leporelló tag", [] { return EgyszeruTag<TLTekercstagForm>(12); }),
    GALLERY_WINDOW(TLevel2HTMLForm, "Levél szerkesztő"),
    GALLERY_WINDOW(TTagAlForm, "Tekercses pálya"),
    GALLERY_WINDOW(TMTetelForm, "Tétel"),
    GALLERY_WINDOW(TMasolasForm, "Másolás"),
    GALLERY_WINDOW(TMeretForm, "Szabvány méretek"),
    GALLERY_WINDOW(TModellForm, "Modell"),
    Daily(GALLERY_MADE(TMunkaForm, "Kalkuláció", [] {
        // The same calculation and parts as in the sheet-fed editor's line, with conflict clauses
        // in both, so the two lines can run in either order or alone. The parts use two
        // technologies, which gives the window two kinds of lines.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod) values (951, 'Heidelberg', 1), (952, 'Xerox', 20) on conflict do nothing;"
            "insert into munka (kod, taska, cim, pld, meretx, merety) values (9951, 1, 'Katalógus', 1000, 210, 297)"
            " on conflict do nothing;"
            "insert into tag (kod, munka, techkod, gep, oldal, szin1, szin2, papirnev, papirsuly, megj) values"
            " (99511, 9951, 1, 951, 32, 4, 4, 'Offset 90', 90, 'Belív'),"
            " (99512, 9951, 20, 952, 4, 4, 0, 'Műnyomó 250', 250, 'Borító') on conflict do nothing;"));
        auto* f = CreateForm<TMunkaForm>(nullptr);
        f->Megnyitas(9951, QStringLiteral("Kalkuláció"), mfmTaska);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(TMunkaKitForm, "Kit termék", [] {
        // a kit of 500 with two components, loaded as its opener loads it
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into munka (kod, mun_techkod, pld, meretx, merety, meretz, cim) values"
            " (9931, 70, 500, 300, 200, 100, 'Ajándékdoboz kit') on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, cim, mun_db, mun_fixpld, pld) values"
            " (9932, -99, -99, 'Fedél', 1, false, 500), (9933, -99, -99, 'Betét', 2, false, 1000)"
            " on conflict do nothing;"
            "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) select 9931, k, true"
            " from unnest(array[9932, 9933]) k where not exists (select 1 from munkakomp where mkomp_munkakod = 9931)"));
        // The quantities fit the kit: 500 kits with one lid each need 500, and with two inserts
        // each need 1000, as the component rows have it. The components have -99 in place of a
        // quote and a job bag; it is the link table that ties them to the kit.
        auto* f = CreateForm<TMunkaKitForm>(nullptr);
        f->Betoltes(9931);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TNevSQLForm, "Személy keresés"),
    GALLERY_WINDOW(TNevForm, "Kontakt"),
    GALLERY_WINDOW(TNevekForm, "Nevek"),
    GALLERY_WINDOW(TNevnapForm, "Névnap"),
    // opened by the new-partner routine, which appends the partner's record
    GALLERY_SHOWN(TNewPartnerForm, "Új partner", [] {
        // The key and the name are variables because the routine takes them by reference and can
        // change them. The dialog it opens is cancelled by the script, and the values are not used
        // afterwards.
        int kod = 0;
        QString nev = QStringLiteral("Tisza Papír Kft.");
        Newpar::UjPartnerRogzites(kod, nev, QStringLiteral("6720"), QStringLiteral("Szeged"),
                                  QStringLiteral("Kárász utca 5."), QStringLiteral("12345678-2-06"));
    }, false),
    GALLERY_SHOWN(TNezetForm1, "Kirakás", [] {
        // A sheet-fed part of a job on a machine with margins.
        for (const char* sql : {"insert into gep (kod, nev, mjobb, mbal, mfent, mlent) values (9901, 'Galéria', 5, 5, 12, 8)",
                                "insert into munka (kod, ajanlat, taska, cim) values (9901, 1, -1, 'Galéria')",
                                "insert into tag (kod, munka, techkod, gep, oldal, meretx, merety, vagottx, vagotty, kiloves)"
                                " values (99011, 9901, 1, 9901, 4, 210, 297, 700, 500, 1)"})
            TervixQuery::ExecSQLText(QString::fromUtf8(sql));
        GetGyekData()->RefreshLocalGep();
        // The routine shows the two records it is given, so the queries are held here by
        // unique_ptr and go at the end of the lambda. Both are opened before the call.
        std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = 9901")));
        std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 99011")));
        munka->Open();
        tag->Open();
        nezetform::KilovesMegjelenites(munka.get(), tag.get());
        // The imposition window belongs to its unit and is freed through it, while the two queries
        // it was showing still exist. They go out of scope later, so the order must stay like
        // this.
        nezetform::NezetFormFelszabaditas();
        // The data module goes together with its pointer. If the pointer were left standing, the
        // next user of GyekData would read freed memory; with nullptr there the module can be made
        // anew.
        delete GyekData;
        GyekData = nullptr;
    }, false),
    GALLERY_WINDOW(TPapFoModForm, "Módosítás"),
    GALLERY_WINDOW(TPapirForm, "Papírok"),
    GALLERY_WINDOW(TPartCimekForm, "Címek"),
    GALLERY_WINDOW(TPartTipForm, "Címkék"),
    Daily(GALLERY_MADE(TPartnerForm, "Partnerek", [] {
        auto* f = CreateForm<TPartnerForm>(nullptr);
        f->Megnyitas();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TPartnerUserForm, "Ügyintéző"),
    GALLERY_MADE(TPartszinForm, "Partner színek", [] {
        auto* f = CreateForm<TPartszinForm>(nullptr);
        f->Megnyitas(-1);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TPrepressTorzsForm, "Prepress kategóriák"),
    GALLERY_WINDOW(TPrj_MilestoneListaForm, "Mérföldkövek"),
    GALLERY_WINDOW(TPrj_UjMilestoneForm, "Új mérföldkő"),
    GALLERY_WINDOW(Tprj_FelelosValasztoForm, "Felelős"),
    GALLERY_WINDOW(Tprj_milestoneokForm, "Mérföldkövek"),
    GALLERY_WINDOW(Tprj_raforditasForm, "Ráfordítás"),
    GALLERY_WINDOW(TProblemakForm, "Problémák"),
    GALLERY_WINDOW(TQRKodMegjelenitesForm, "QR kód"),
    GALLERY_WINDOW(TRE_SablonszovegForm, "Sablonszövegek"),
    GALLERY_WINDOW(TRaktarDijakForm, "Adja meg a partner alapértelmezett raktározási költségeit"),
    GALLERY_WINDOW(TRPapTorzsForm, "Tekercses anyagok"),
    GALLERY_WINDOW(TRaklapForm, "Raklap címke"),
    GALLERY_WINDOW(TNyomdaArForm, "Nyomdai ár"),
    GALLERY_WINDOW(TReceptekForm, "Receptúrák"),
    GALLERY_WINDOW(TResztvevoForm, "Résztvevő"),
    GALLERY_WINDOW(TSablonLevelKuldesForm, "Sablon levél küldés"),
    GALLERY_WINDOW(TSablonLevelTorzsForm, "Sablon levelek"),
    GALLERY_WINDOW(TSetAteresztoForm, "Anyag választás"),
    GALLERY_WINDOW(TSetBrokerAnyagForm, "Anyag választás"),
    GALLERY_WINDOW(TSetPapirForm, "Anyag választás"),
    GALLERY_WINDOW(TSearchDlg, "Szöveg keresése"),
    GALLERY_WINDOW(TSetBlPapForm, "Tekercses anyag"),
    GALLERY_WINDOW(TSetFlxPapForm, "Hordozó anyag"),
    GALLERY_WINDOW(TSetLPapForm, "Leporello tag"),
    GALLERY_WINDOW(TSetRPapForm, "Tekercses tag"),
    GALLERY_WINDOW(TSethabAnyagForm, "Anyag választás"),
    GALLERY_WINDOW(TSetTPapForm, "Táblás anyagok"),
    GALLERY_WINDOW(TSetNFPapForm, "Tekercses tag"),
    GALLERY_WINDOW(TSetPPapForm, "Nyomathordozó"),
    GALLERY_WINDOW(TNFPapTorzsForm, "Tekercses anyagok"),
    GALLERY_WINDOW(TPPapTorzsForm, "Tekercses anyagok"),
    GALLERY_WINDOW(TPartnerTekNyomForm, "Tekercs nyomtatás beállítások"),
    GALLERY_WINDOW(TPapirMutacioForm, "Papír mutációk"),
    GALLERY_WINDOW(TPapirMutacio2Form, "Papír mutáció"),
    GALLERY_WINDOW(TTabPapirForm, "Táblás anyagok"),
    GALLERY_WINDOW(TSzallCimekForm, "Szállítási címek"),
    GALLERY_MADE(TSzinekForm, "Színek", [] {
        auto* f = new TSzinekForm(1);
        f->AfterConstruction();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTagBontForm, "Tag megbontása"),
    Daily(GALLERY_MADE(TTekercsesTagForm, "Tekercses tag", [] {
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into gep (kod, nev, techkod, maxy) values (971, 'Rotáció', 10, 630) on conflict do nothing;"
            "insert into levezetes (kod, nev, gep, ivenx, iveny, szalirany, margo) values"
            " (971, 'Hajtogató', 971, 2, 3, '||', 6) on conflict do nothing;"
            "insert into munka (kod, taska, cim, pld, meretx, merety) values (9961, 1, 'Címke', 10000, 98, 60)"
            " on conflict do nothing;"
            "insert into tag (kod, munka, techkod, gep, levezetes, oldal, maxoldal, palya, szin1, szin2, meretx,"
            " merety, papirnev, papirsuly, papirx, megj) values (99611, 9961, 10, 971, 971, 2, 12, 2.5, 4, 0, 98, 60,"
            " 'Offset 80', 80, 320, 'Címke') on conflict do nothing;"));
        // Machine 971 and its folding scheme came in by SQL, so the local machine list is
        // refreshed before the editor is built on it, as for the sheet-fed editor.
        GetGyekData()->RefreshLocalGep();
        auto* f = CreateForm<TTekercsesTagForm>(nullptr);
        TTervixQuery* munka = CreateTervixQuery(f, QStringLiteral("select * from munka where kod = 9961"));
        munka->Open();
        f->SetMunkaDataSet(munka);
        f->TagBetoltes(99611);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(TSetPalyakForm, "Pálya beállítások", [] {
        // The form's constructor asks for the data source, so that one is made first and without a
        // parent. The query belongs to the data source, and the data source is given to the form
        // below: freeing the form then frees all three. Part 99611 comes from the roll editor's
        // line above.
        auto* ds = new TDataSource(nullptr);
        TTervixQuery* tag = CreateTervixQuery(ds, QStringLiteral("select * from tag where kod = 99611"));
        tag->Open();
        ds->SetDataSet(tag);
        auto* f = new TSetPalyakForm(ds);
        ds->setParent(f);
        f->Beallitas();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTaskakeresesForm, "Táska keresés"),
    GALLERY_WINDOW(TTaskaUzenetekForm, "Saját üzenetek"),
    GALLERY_WINDOW(TTervixEmailForm, "E-mail küldés"),
    GALLERY_WINDOW(TTervixPopupUserGridForm, ""),
    GALLERY_MADE(TTervixProjectForm, "Project", [] {
        // A project with milestones, participants, a job bag and a quote.
        for (const char* sql :
             {"insert into felhasznalo (kod, userkod, nev) values (9901, 'galeria', 'Galéria Gábor') on conflict do nothing",
              "insert into partner (code, company, ugyintezo, x_aktiv) values (9901, 'Galéria Nyomda Kft.', 9901, false)"
              " on conflict do nothing",
              "insert into nev (kod, partner, nev) values (9901, 9901, 'Minta Mária') on conflict do nothing",
              "insert into project (kod, cim, partnerkod, nev, gazdakod, feleloskod, elkeszult, x_ins_user, x_ins_date,"
              " leiras) values (9901, 'Éves katalógus', 9901, 9901, 9901, 9901, 40, 9901, '2026-01-05 09:00',"
              " 'Katalógus és szórólapok') on conflict do nothing",
              "insert into prj_milestoneok (kod, nev) values (9901, 'Ajánlat'), (9902, 'Nyomdai előkészítés'),"
              " (9903, 'Gyártás') on conflict do nothing",
              "insert into prj_milestone (kod, projectkod, milestonekod, sorrend, elkeszult, napok, hatarido, lezart,"
              " lezarva) values (9901, 9901, 9901, 0, 40, 3, '2026-01-08', true, '2026-01-07 15:00'),"
              " (9902, 9901, 9902, 1, 70, 5, '2026-01-12', false, null), (9903, 9901, 9903, 2, 100, 7, '2026-01-19', false, null)"
              " on conflict do nothing",
              "insert into taska (szam, taskaszam, cim, partner, nev, userkod, projectkod) values"
              " (9901, 'G-9901', 'Katalógus', 9901, 9901, 9901, 9901) on conflict do nothing",
              "insert into ajanlat (szam, partner, nev, userkod, cim, projectkod) values"
              " (9901, 9901, 9901, 9901, 'Katalógus', 9901) on conflict do nothing"})
            DefaultPgConnection()->ExecSQL(QString::fromUtf8(sql));
        // The project is read first, then the deadlines and the milestones are computed on it. The
        // stored dates agree with the day counts: 5 January + 3 days is the 8th; the first
        // milestone was closed on the 7th, and 7 + 5 is the 12th, 12 + 7 the 19th.
        auto* f = CreateForm<TTervixProjectForm>(nullptr);
        f->InitProject(9901);
        f->HataridokSzamolasa();
        f->MerfoldkovekSzamolasa();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTervixSQLFuttatasForm, "Lekérdezés"),
    GALLERY_WINDOW(TTipKeresForm, "Partner lekérdezés"),
    GALLERY_WINDOW(TTodoLezarasForm, "Feladat lezárás"),
    GALLERY_WINDOW(TTodoListaForm, "Feladatok"),
    Daily(GALLERY_MADE(TUjSzamlaForm, "Számlázás", ([] {
        // The accounting start-up's hooks, as a clerk's program has them:
        // they show the own bank accounts' and the line templates' buttons.
        InvoicingHooks.SajatBankSzerkesztesProc = SajatBank::SajatBankokMegnyitas;
        // The hook is a field shared by the program and is not set back here, so it stays set for
        // the rest of the process. The lambda passes the data set on to the accounting unit, which
        // the invoice editor itself does not call by name.
        InvoicingHooks.SablonSzerkesztesProc = [](TDataSet* Sablonok) { TempSzamal::SablonokSzerkesztese(Sablonok); };
        // The number prefix is added when the table is empty, as it holds one set of numbering
        // data and not one for each test. Terms of payment, tariff numbers and the customer
        // follow, because the new invoice made below refers to customer 9982 and terms 2.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into szadm (jel) select '26/' where not exists (select 1 from szadm);"
            "insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8) on conflict do nothing;"
            "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27), ('4901', 'Könyv', 5)"
            " on conflict do nothing;"
            "insert into partner (code, company, ceg, isz, varos, utca, adoszam, fizmod, nap) values"
            " (9982, 'Galéria Kiadó Kft.', 'Galéria Kiadó Kft.', '1111', 'Budapest', 'Bartók Béla út 12.',"
            " '12345678-2-43', 2, 8) on conflict do nothing"));
        // Both pointers are filled by the call: the header and the lines of a new invoice for
        // customer 9982. The form comes from the unit in the next step, on the same data sets, so
        // the order cannot be turned round.
        TDataSet *fej = nullptr, *tetelek = nullptr;
        UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, 9982);
        TUjSzamlaForm* f = UjSzamla::UjSzamlaFormPeldany();
        f->PrepareSzamfo(fej, 3, 9982);
        fej->FieldByName(QStringLiteral("TELJESITES"))->SetAsDateTime(EncodeDate(2026, 12, 18));
        fej->FieldByName(QStringLiteral("MEGJEGYZES"))->SetAsString(QStringLiteral("Megrendelés: 2026/118"));
        // The quantities and prices are kept as text and read into TBcd, so that 0.8725 and 1234.5
        // go in as exact decimals and not as rounded floating-point values. The lines cover two
        // tax rates, a price under one and a line without a job bag.
        const struct {
            const char *Taska, *Nev, *Vtsz, *Db, *Netto;
            int Afa;
        } sorok[] = {{"26/9971", "Éves jelentés, A4, 48 oldal", "4911", "500", "1234.5", 27},
                     {"26/9972", "Katalógus", "4901", "1200", "0.8725", 5},
                     {"", "Szállítás", "", "1", "15000", 27}};
        for (const auto& s : sorok) {
            tetelek->Append();
            tetelek->FieldByName(QStringLiteral("taska"))->SetAsString(QString::fromUtf8(s.Taska));
            tetelek->FieldByName(QStringLiteral("NEV"))->SetAsString(QString::fromUtf8(s.Nev));
            tetelek->FieldByName(QStringLiteral("VTSZ"))->SetAsString(QString::fromUtf8(s.Vtsz));
            tetelek->FieldByName(QStringLiteral("ME"))->SetAsString(QStringLiteral("db"));
            TBcd db, netto;
            TBcd::TryFromText(QByteArrayView(s.Db), db);
            TBcd::TryFromText(QByteArrayView(s.Netto), netto);
            tetelek->FieldByName(QStringLiteral("DB"))->SetAsBCD(db);
            tetelek->FieldByName(QStringLiteral("NETTO"))->SetAsBCD(netto);
            tetelek->FieldByName(QStringLiteral("AFA"))->SetAsInteger(s.Afa);
            tetelek->Post();
        }
        // After the last Post the cursor stands on the third line. Going back to the first makes
        // the grid open at its top.
        tetelek->First();
        return static_cast<QWidget*>(f);
    }))),
    GALLERY_SHOWN(TTaskatodoIdoForm, "Határidő beállítása", [] {
        // a to-do of the gallery's job bag, due on the afternoon of 1 December
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into taskatodo (kod, taska, tipus, allapot, nap, ora, hatarido) values"
            " (99711, 9971, 6, 0, 1, 14, '2026-12-01 14:00') on conflict do nothing"));
        // The routine opens its dialog itself and waits for it, so the line is a shown one and the
        // script cancels it. The task's day, hour and full time in the fixture say the same: 1
        // December, 14:00.
        TaskatodoIdo::HataridoBeallitas(99711);
    }, false),
    GALLERY_WINDOW(TTvxConPartnerForm, "TvxCon Partnerek"),
    GALLERY_MADE(TTvxConAjanlatkeresForm, "Megkeresés", [] {
        // The two lines of the request point to it by its key: qckf_kerokod is 1, the qck_kod of
        // the first insert, and not the number 4567 kept in qck_kerokod. Megnyitas takes that key
        // as well.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into qc_kero (qck_kod, qck_partner, qck_targy, qck_cim, qck_kerokod, qck_kelt, qck_alanev, qck_token)"
            " values (1, 1, 'Szórólap', 'Szórólap A5', 4567, '2026-12-01', 'Kiss Anna', 'tok-1') on conflict do nothing;"
            "insert into qc_kerofo (qckf_kod, qckf_kerokod, qckf_cim, qckf_terjedelem, qckf_meret, qckf_munkapld)"
            " values (1, 1, 'A5 1000', '2 oldal', 'A5', 1000), (2, 1, 'A5 2000', '2 oldal', 'A5', 2000)"
            " on conflict do nothing"));
        auto* f = CreateForm<TTvxConAjanlatkeresForm>(nullptr);
        f->Megnyitas(1);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTvxConAjanlatTagokForm, "TvxCon Tagok"),
    GALLERY_MADE(TmontirvazlattorzsForm, "Montírvázlatok", [] {
        auto* f = new TmontirvazlattorzsForm(false);
        f->AfterConstruction();
        f->START();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TURLSzerkesztesForm, "Link beállítása"),
    GALLERY_WINDOW(TUjArForm, "Átárazás"),
    GALLERY_WINDOW(TUjCRMForm, "Esemény"),
    GALLERY_WINDOW(TUjEsemenyForm, "Új esemény"),
    GALLERY_WINDOW(TUjFeljegyzesForm, "Feljegyzés"),
    GALLERY_WINDOW(TUjKTablaForm, "Kötészeti anyag"),
    GALLERY_WINDOW(TUjPapFoForm, "Új papír"),
    GALLERY_WINDOW(TUjPapirForm, "Anyag"),
    GALLERY_WINDOW(TUjSzotarSzoForm, "Új szó"),
    GALLERY_WINDOW(TUjParcimekForm, "Szállítási cím"),
    GALLERY_WINDOW(TUjModellForm, "Új modell"),
    GALLERY_MADE(TUjUzenetForm, "Új üzenet", [] {
        // as the job bag's message opener fills it, with two recipients
        auto* f = CreateForm<TUjUzenetForm>(nullptr);
        // UzenetAppend starts a new message before its fields are filled; AdatokKi then puts them
        // on the screen. The recipients follow after that, so they are added to a message that is
        // already shown.
        f->UzenetAppend();
        f->Uzenet.memo = QStringLiteral("Kérem, nézze át a próbanyomatot a holnapi gépindítás előtt.");
        f->Uzenet.taskaszam = QStringLiteral("26/0042");
        f->Uzenet.tipus = QStringLiteral("TSK");
        f->Uzenet.hataridos = true;
        f->AdatokKi();
        // The smaller of two and the number of active users, so a database with one user gives one
        // recipient and no read past the end of the list. The type of both operands is forced to
        // qsizetype, since std::min needs them alike. The first recipient gets true as its third
        // argument, the second false.
        for (qsizetype i = 0; i < std::min<qsizetype>(2, f->AktivUser.size()); ++i)
            f->CimzettAppend(f->AktivUser[i].kod, QString(), i == 0, 0);
        f->SetTipusCombo();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TUzenetForm, "Üzenet"),
    GALLERY_WINDOW(TVKNumPadForm, "Tervix"),
    Daily(GALLERY_MADE(TTablaTagForm, "Táblás tag", [] { return LaposTag<TTablaTagForm>(23); })),
    Daily(GALLERY_MADE(TPTagForm, "Plotter tag", [] { return LaposTag<TPTagForm>(22); })),
    Daily(GALLERY_MADE(TNFTagForm, "Tekercses tag", [] { return NFTagAblak(); })),
    Daily(GALLERY_MADE(TOntesTagForm, "Öntés tag", [] { return OntesTagAblak(); })),
    GALLERY_MADE(TAtfedesiSablonForm, "Átfutási idő", [] {
        auto* f = CreateForm<TAtfedesiSablonForm>(nullptr);
        // The list of templates has to be filled before an index can be chosen in it; on an empty
        // combo box setting index 1 would select nothing.
        f->InitForm();
        f->cmbSablon->setCurrentIndex(1);
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_MADE(TLevelForm, "Ajánlati levél", [] {
        // A letter of a quote's costed version with its parts, from a template.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company, city, street, zip) values (9962, 'Levél Vevő Kft.', 'Szeged',"
            " 'Fő utca 1.', '6720') on conflict do nothing;"
            "insert into nev (kod, partner, nev, beosztas, email) values (99621, 9962, 'Kiss Anna', 'beszerző',"
            " 'anna@vevo.hu') on conflict do nothing;"
            "insert into ajanlat (szam, partner, nev, cim, verzio) values (9962, 9962, 99621, 'Éves jelentés', 1)"
            " on conflict do nothing;"
            "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_me_tipus, elokeszit, nyomas, koteszet,"
            " anyag, alvall, fedezet, afedezet, fedalv, egyeb, arfolyam, ok, allapot, kitotal, kime, dev, meretx,"
            " merety) values (99621, 9962, -1, 1, '1 000 pld', 1000, 1, 12000, 48000, 9000, 64000, 5000, 20, 10,"
            " 5, 0, 395, true, 1, 152.5, 'db', 'Ft', 210, 297) on conflict do nothing;"
            "insert into tag (kod, munka, techkod, oldal, szin1, szin2, papirnev, papirsuly) values"
            " (996211, 99621, 1, 48, 4, 4, 'Offset', 90), (996212, 99621, 1, 4, 4, 0, 'Műnyomó', 250)"
            " on conflict do nothing;"
            "insert into levelsablon (id, tipus, nev, default_, szotar, datum, megszolitas, udv, levstart, levend,"
            " levmemo) values (9962, 1, 'Magyar', true, 'pld=pld', 'éééé.hh.nn', 'Tisztelt <név>!',"
            " 'Üdvözlettel:', 'Köszönjük megkeresését, ajánlatunk a következő:', 'Várjuk megrendelését.', '')"
            " on conflict do nothing"));
        // The steps build on each other: the customer, the tables, the quote, the letter-writing
        // page, then a new letter for the quote. Quote 9962, contact 99621 and template 9962 are
        // the rows above; the template is marked as default, so the new letter has a text to start
        // from.
        auto* f = CreateForm<TLevelForm>(nullptr);
        f->pkod = 9962;
        f->TablakLetrehozasa();
        f->AjanlatValasztas(9962);
        f->LevelIrasInit();
        f->UjLevelLetrehozas(9962);
        // The costed version is added when the window finds it in its list. If it does not, the
        // button's handler is left alone, as it would work on whatever version happens to be
        // current.
        if (f->VerzioKeres(99621))
            f->btnFelveszClick();
        // Turns to the recipient's page at the end, after the steps above, which can change the
        // page. The picture is therefore the same whichever page they leave open.
        f->Lapot_Valaszt(f->tsCimzett);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TLevelCimzettForm, "További címzettek"),
    Daily(GALLERY_MADE(TDFlexoTagForm, "Digitális tekercses tag", [] { return DFlexoTagAblak(); })),
    GALLERY_MADE(TAttekercselesForm, "Áttekercselések", [] {
        // The part editor only seeds the fixture rows. Freed at once: a
        // deferred deletion could come after the suite has freed its
        // presenter.
        TFormDeleter()(qobject_cast<TForm*>(DFlexoTagAblak()));
        auto* f = CreateForm<TAttekercselesForm>(nullptr);
        // Part 842 with its rewinding line was seeded by the editor made and freed above; this
        // window needs the rows and not that editor.
        f->Betoltes(842);
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_MADE(TDigitTagForm, "Digitális tag", [] { return LaposTag<TDigitTagForm>(20); })),
    Daily(GALLERY_MADE(TScreenTagForm, "Screen tag", [] { return LaposTag<TScreenTagForm>(25); })),
    Daily(GALLERY_MADE(TSzitaTagForm, "Szita tag", [] { return LaposTag<TSzitaTagForm>(30); })),
    GALLERY_MADE(TKtgListaFrame, "", [] {
        // The routine creates the frame and returns it through the first argument, which therefore
        // starts as nullptr. No parent is given, so the frame is a window of its own and the test
        // deletes it.
        TKtgListaFrame* f = nullptr;
        frameKtglistak::KtgListaFrameLetrehozas(f, nullptr, QStringLiteral("tag"), QStringLiteral("TagKtg"), true,
                                                nullptr);
        // Part 801 has a cost line of its own from the suite's set-up, so the list is not empty.
        // The call comes after the frame has been made for the part and cost tables.
        f->Setenabled2(801, true);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TVndCikkPartnerForm, "Nyomdához kapcsolt termékek"),
    GALLERY_MADE(TKasirData, "", [] { return static_cast<QWidget*>(new TKasirData()); }),
    GALLERY_MADE(TdmTekFelGep, "", [] {
        return static_cast<QWidget*>(new TdmTekFelGep(62, QStringLiteral("flxextra"), QStringLiteral("Tekercses feldolgozás")));
    }),
    GALLERY_MADE(TSzitaSzinPanel, "", [] { return static_cast<QWidget*>(new TSzitaSzinPanel(TNyomdaProfil::Aktualis())); }),
    GALLERY_MADE(TUjSzitatagForm, "Festék", [] {
        // a screen part's ink row
        auto* f = CreateForm<TUjSzitatagForm>(nullptr);
        // Part 830 and its ink row are made by the screen editor's line further up, through
        // LaposTag with technology 30; this query reads them and inserts nothing. After Open it
        // stands on the first ink row, the one the dialog edits.
        TTervixQuery* q = CreateTervixQuery(f, QStringLiteral("select * from szitatag where tag=830"), true,
                                            QStringLiteral("kod"));
        q->Open();
        f->Elokeszites(q, UjSzitatag::szttSzita, -1);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TVisszaForm, "Visszaigazolás"),
    GALLERY_WINDOW(TcxTervixButtonListaForm, "Lista"),
    GALLERY_WINDOW(TdiszpocimekForm, "Szállítási címek"),
    GALLERY_WINDOW(TfrmDataSetHistoryForm, "Módosítás történet"),
    GALLERY_WINDOW(TfrmEgyediVagas, "Egyedi vágás"),
    GALLERY_WINDOW(TfrmGetMemoValue, ""),
    GALLERY_WINDOW(TfrmTervixTelepitoValaszto, "Tervix Telepítő"),
    GALLERY_MADE(TfrmUpdaterNotification, "", [] {
        auto* w = CreateForm<TfrmUpdaterNotification>(nullptr);
        w->labInfo->setText(QStringLiteral("A program frissítése folyamatban..."));
        return static_cast<QWidget*>(w);
    }),
    GALLERY_WINDOW(TfrmVCALENDAR, "Meghívó beállítások"),
    GALLERY_WINDOW(TlevelkerdesekForm, "Kérdések"),
    GALLERY_WINDOW(Tfrm_AnyagTorzs_Import, "Anyagtörzs import"),
    GALLERY_WINDOW(Tfrm_BMUrlap_Mezok, "Űrlap mezők szerkesztése"),
    GALLERY_WINDOW(Tfrm_BMUrlap_Urlap, "Űrlap típusok szerkesztése"),
    GALLERY_WINDOW(Tfrm_CRMExtProp_Tulajdonsag, "Tulajdonság szerkesztése"),
    GALLERY_WINDOW(Tfrm_CRMExtProps_Editor, ""),
    GALLERY_WINDOW(Tfrm_CRMExtProps_Kategoria, "Kategória szerkesztése"),
    GALLERY_WINDOW(Tfrm_CRMExtProps_Kategoria_Edit, "Kategória módosítása"),
    GALLERY_WINDOW(Tfrm_CRMExtProps_KodNev, ""),
    GALLERY_WINDOW(Tfrm_CRMExtProps_Partner_Osszefoglalo_2, "Partner/Kapcsolattartó CRM összefoglaló"),
    GALLERY_WINDOW(Tfrm_CRMExtProps_ShowBindings, "Az alábbi tételeknél használt a tulajdonság"),
    GALLERY_WINDOW(Tfrm_CRMExtProps_Tulajdonsagok, "CRM egyedi tulajdonság szerkesztő felület"),
    GALLERY_WINDOW(Tfrm_CRMUjTulajdonsagValasztasMozgatashoz, "Tulajdonság választása átmozgatáshoz"),
    GALLERY_WINDOW(Tfrm_EgyeniMezok, ""),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_Editor, ""),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_Kategoria, "Kategória szerkesztése"),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_KodNev, ""),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_ShowBindings, "Az alábbi tételeknél használt a tulajdonság"),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_Tulajdonsag, "Tulajdonság szerkesztése"),
    GALLERY_WINDOW(Tfrm_EgyeniMezok_Tulajdonsagok, "Egyéni mezők szerkesztése"),
    GALLERY_WINDOW(Tfrm_GetCountry, "Ország választása"),
    GALLERY_WINDOW(TNyomtatForm, "Nyomtatás"),
    GALLERY_MADE(Tfrm_NyomtasiCelValasztas, "Nyomtatási cél kiválasztása", [] {
        // A stored target for the information line, erased again at once.
        const QString kulcs = QStringLiteral("Galeria.Ontapados");
        // The stored target must be there when Beallit fills the window, and it is erased directly
        // afterwards so that no later window finds it. The test's own configuration folder takes
        // the entry, because the suite points the setting for it to a temporary directory.
        frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, {QStringLiteral("Irodai lézer"), 2, 2, QStringLiteral("tray-2")});
        auto* f = CreateForm<Tfrm_NyomtasiCelValasztas>(nullptr);
        f->Beallit(QStringLiteral("Alapértelmezett nyomtató"), true, 2, kulcs, QString::fromUtf8("öntapadós"), true);
        frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(kulcs);
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(Tfrm_NyomtatoEsTalcaValasztas, "Nyomtató és tálca választása", [] {
        // A real IPP printer on loopback lends the window its trays; it is a
        // printer of the list only while the window is filled.
        static tvxtest::TIppPrinter nyomtato(QStringLiteral("Címkenyomtató"));
        // Static in the line above, so the printer goes on answering after this maker has returned
        // the window. It is registered before Beallit, which reads its trays, and taken off the
        // list before the window is returned, so other windows do not offer it.
        cupsprint::AddDirectPrinter(nyomtato.Name(), nyomtato.Uri());
        auto* f = CreateForm<Tfrm_NyomtatoEsTalcaValasztas>(nullptr);
        f->Beallit(nyomtato.Name(), 2, 2, true);
        cupsprint::RemoveDirectPrinter(nyomtato.Name());
        return static_cast<QWidget*>(f);
    }),
    GALLERY_WINDOW(TTobbletPldForm, "Többletpéldányok"),
    GALLERY_MADE(TDiszpoImportForm, "Diszpo importálás", DiszpoImportAblak),
    GALLERY_WINDOW(TDiszpoInzertForm, "Diszpó inzert"),
    GALLERY_MADE(TUjDiszpoForm, "Szállítási cím", UjDiszpoAblak),
    GALLERY_MADE(TUjIdoForm, "Módosítás", UjIdoAblak),
    GALLERY_MADE(TRaklapSzotar, "Raklapok", RaklapSzotarAblak),
    GALLERY_MADE(TUjSzallitTekercsForm, "Tekercsek", TekercsValasztoAblak),
    GALLERY_MADE(TKotegcimkeForm, "Csomagcímke", KotegcimkeAblak),
    GALLERY_MADE(TKotegCimkeSelectForm, "Címkék", CimkeValasztoAblak),
    GALLERY_WINDOW(TTaskatekercsekForm, "Kiszerelések"),
    GALLERY_MADE(TGetRaklapokForm, "Raklapok", RaklapokAblak),
    GALLERY_MADE(TAddKtgForm, "Egyéb művelet", EgyebMuveletAblak),
    GALLERY_MADE(TDiszpofrissitesForm, "Diszpo aktualizálás", DiszpoAktualizalasAblak),
    GALLERY_WINDOW(Tfrm_GetValue, ""),
    GALLERY_WINDOW(Tfrm_KepMegtekinto, "Kép megtekintő"),
    GALLERY_WINDOW(Tfrm_KVDodezUgyfelValaszto, "Dodez partner keresés"),
    GALLERY_WINDOW(Tfrm_KZW_Partner_Szuro, "KZW Partner szűrő"),
    GALLERY_WINDOW(Tfrm_LekerdParamKezeles, "Keresés beállítások"),
    GALLERY_WINDOW(Tfrm_MBUR_Mezo, "Űrlap mező szerkesztése"),
    GALLERY_WINDOW(Tfrm_MBUrlap_Editor, ""),
    GALLERY_WINDOW(Tfrm_MBUrlap_KodNev, ""),
    GALLERY_WINDOW(Tfrm_MBurlap_UrlapTipus_Szerkeszto, "Űrlap típus szerkesztése"),
    GALLERY_WINDOW(Tfrm_NyomtatasiNaploMegtekinto, ""),
    GALLERY_WINDOW(Tfrm_PartHatterStat, "Partner háttérstatisztika"),
    GALLERY_WINDOW(Tfrm_PartMinSzerk, "Partner minősítési kódok"),
    GALLERY_WINDOW(Tfrm_PartnerPenzugyDoksi, "Partner pénzügyi dokumentuma"),
    GALLERY_WINDOW(Tfrm_PartnerStat2, "Partner minősítések/adatok lekérdezése"),
    GALLERY_WINDOW(Tfrm_PartnerStat2Szuro, "Szűrés"),
    GALLERY_WINDOW(Tfrm_Progress_Modal, "Lekérdezés..."),
    GALLERY_WINDOW(Tfrm_ShowAnyMemo, ""),
    GALLERY_WINDOW(Tfrm_TervixMsgDialog, ""),
    GALLERY_WINDOW(Tfrm_TervixSMTPMailSettings, "SMTP levélküldés beállítások"),
    GALLERY_WINDOW(Tfrm_TvxNotificationMsg, "Feldolgozás alatt..."),
    GALLERY_WINDOW(TIdegenCikkForm, "Idegen cikkszám"),
    Daily(GALLERY_WINDOW(TPapCikktorzsForm, "Beszállítói cikktörzs")),
    GALLERY_WINDOW(TPapyrusPassForm, "Papyrus Webshop belépési adatok"),
    GALLERY_WINDOW(Tfrm_PapcikkinfoV40, "Cikk információ"),
    GALLERY_WINDOW(Tfrm_UtolsoPartnerValaszto, "Előző partner választása"),
    GALLERY_WINDOW(TAjanlatListaForm, "Ajánlatok"),
    Daily(GALLERY_MADE(TCheckJovoForm, "Problémás cikkek", [] {
        KeszletAdatok();
        auto* f = CreateForm<TCheckJovoForm>(nullptr);
        // The refresh is started through its handler after the stock fixture has been inserted;
        // the order matters, as the list is computed from the rows it finds at that moment.
        f->btnFrissitesClick();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(THasonloForm, "Hasonló termékek"),
    Daily(GALLERY_SHOWN(TJovoForm, "Tervezett mozgások", [] {
        KeszletAdatok();
        Jovo::Cikk_Jovo_Megmutatas(9701, 0);
    }, false)),
    Daily(GALLERY_SHOWN(TAnyagInfoForm, "Anyag", [] {
        KeszletAdatok();
        AnyagInfo::AnyagInfo_Megnyitas(9701);
    }, false)),
    // the gallery job bag's paper and ink issued, part of the paper returned
    Daily(GALLERY_MADE(TTenyanyagForm, "Tény anyagfelhasználás", [] {
        KeszletAdatok();
        // The issue has 620 of article 9701, and the return brings back 145.5 of it, which leaves
        // 474.5 as used; article 9702 is issued and not returned. The headers have conflict
        // clauses, the item lines do not, so this fixture is to be run once in a database.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into mozgas (kod, nev, keszletmod, jel, sorszam, taska) values (9779, 'Visszavét', 1, 'V', 1, true)"
            " on conflict do nothing;"
            "insert into bizfo (kod, szam, mozgas, taska, datum, megjegyzes) values"
            " (97901, 'K-2026/0412', 9702, 9701, '2026-12-14 08:10', 'Belív nyomás'),"
            " (97902, 'V-2026/0088', 9779, 9701, '2026-12-15 16:40', 'Maradék tekercs') on conflict do nothing;"
            "insert into bizal (kod, cikk, mennyiseg, ertek) values (97901, 9701, 620, 410), (97901, 9702, 4, 3200),"
            " (97902, 9701, 145.5, 410)"));
        auto* f = CreateForm<TTenyanyagForm>(nullptr);
        // The job bag is set through the member before Betoltes reads it.
        f->FTaska_Kod = 9701;
        f->Betoltes();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(Tfrm_EgyszeruCikkCsomagLista, "Egyszerű cikk csomag lista", [] {
        KeszletAdatok();
        auto* f = CreateForm<Tfrm_EgyszeruCikkCsomagLista>(nullptr);
        f->Betoltes(9701);
        return static_cast<QWidget*>(f);
    }),
    // a charge of the rotary press's schedule today and one of the gallery's reels
    Daily(GALLERY_MADE(Tfrm_TekercsHozzaRendelesIgenyleshez, "Tekercs hozzárendelés igényléshez / terheléshez", [] {
        KeszletAdatok();
        // The entry is scheduled for 10:30 on the day of the run, so it is today's whenever the
        // test runs. The chain goes from machine 9791 through its program 9791 to the schedule
        // entry, and from there by the part to the charge, of which 300 out of 1200 are done.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into program (kod, nev, nyomdagep) values (9791, 'Rotációs gép', true) on conflict do nothing;"
            "insert into mgep (kod, nev, program) values (9791, 'Rota 1', 9791) on conflict do nothing;"
            "insert into munka (kod) values (97911) on conflict do nothing;"
            "insert into tag (kod, munka, megj) values (979101, 97911, 'Belív') on conflict do nothing;"
            "insert into terhel (kod, taska, tag, cikk, db, dbok, allapot, nev) values"
            " (97911, 9701, 979101, 9701, 1200, 300, 2, 'Ofszet 90 g 700 mm') on conflict do nothing;"
            "insert into termel (kod, taska, tag, gep, idopont, x_aktiv, ok) values"
            " (97911, 9701, 979101, 9791, current_date + time '10:30', true, false) on conflict do nothing"));
        auto* f = CreateForm<Tfrm_TekercsHozzaRendelesIgenyleshez>(nullptr);
        f->FMGEP_Kod = 9791;
        f->FCikk_Kod = 9701;
        // The reel's key is given by the stock fixture and is not known here, so the lowest one of
        // article 9701 is looked up. With no reel at all the query gives null, and toInt turns
        // that into 0.
        f->FTekercs_Kod = DefaultPgConnection()->QueryValue(QStringLiteral("select min(kod) from cikk_csomag where"
                                                                           " cikk_kod = 9701")).toInt();
        // Machine, article and reel are members and have to be set before this call, which
        // arranges the window by them.
        f->Beallitas();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(Tfrm_TekMuvIgenylesUtan, "Tekercs művelet igénylés beállítása után", [] {
        auto* f = CreateForm<Tfrm_TekMuvIgenylesUtan>(nullptr);
        f->SetMuvelet(2);
        f->seAg->setValue(1);
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_WINDOW(TKeroForm, "Ajánlatkérés")),
    Daily(GALLERY_MADE(TKeroKeresoForm, "Ajánlat kérések", [] {
        // offers received for the gallery's quote from two suppliers
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9962, 'Alfa Kötészet') on conflict do nothing;"
            "insert into ajanlatok (kod, ajanlat, partner, kelt, ar, dev, szam) values"
            " (9961, 9961, 1, '2026-12-10 10:00', 125000, 'HUF', 'A-17'),"
            " (9962, 9961, 9962, '2026-12-11 14:30', 99000, 'HUF', 'A-18') on conflict do nothing"));
        auto* f = CreateForm<TKeroKeresoForm>(nullptr);
        f->btnStartClick();
        return static_cast<QWidget*>(f);
    })),
    Daily(GALLERY_MADE(TKerolevelForm, "Ajánlatkérő levelek", [] {
        // two requests for quotation of the gallery's quote
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into kero (kod, ajanlat, cegnev) values (9961, 9961, 'Galéria Nyomda Kft.'),"
            " (9962, 9961, 'Alfa Kötészet') on conflict do nothing"));
        auto* f = CreateForm<TKerolevelForm>(nullptr);
        // The form's own query is opened from here: the quote goes into its parameter first and
        // then comes Open, since a query runs with the values it has at that moment.
        f->Levelek->ParamByName(QStringLiteral("ajanlat"))->SetAsInteger(9961);
        f->Levelek->Open();
        return static_cast<QWidget*>(f);
    })),
    Daily(GALLERY_MADE(TKerolistForm, "Kapott ajánlatok", [] {
        // the offers of the received-offers line above
        auto* f = CreateForm<TKerolistForm>(nullptr);
        f->Megnyitas(9961);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(TTvxConUzenetForm, "TvxCon Üzenetek"),
    GALLERY_WINDOW(TUjAlvDiszpoForm, "Szállítási cím"),
    GALLERY_SHOWN(TKalkanyagtorzsForm, "Kalkulációs anyagok", [] {
        // polymers of the first type
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into kalkanyag (kany_tipus, kany_nev, kany_ar, kany_x, kany_y, kany_vastagsag, kany_szaradas,"
            " kany_papirlevelen) values (100, 'Cyrel DPR 1,14', 14.5, 1067, 1524, 1.14, 2, 1),"
            " (100, 'Cyrel NOW 1,70', 16.2, 1270, 2032, 1.7, 3, 1)"));
        Kalkanyagtorzs::KalkanyagtorzsMegnyitas();
    }, false),
    GALLERY_MADE(TKedvencPartnerForm, "Saját lista", [] {
        // three partners on the gallery user's own list
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9964, 'Alfa Papír Zrt.'), (9965, 'Béta Karton Kft.'),"
            " (9966, 'Gamma Festék Bt.') on conflict do nothing"));
        // Sent apart from the partners' insert because it has a parameter, and PostgreSQL takes
        // one command with bound values. The array is unfolded into three rows, one for each
        // partner, under the key of the user the suite has set as active.
        DefaultPgConnection()->ExecSQL(QStringLiteral("insert into kedvencpartner (userkod, partner) select $1, p"
                                                      " from unnest(array[9964, 9965, 9966]) p on conflict do nothing"),
                                       {TervixCommonTools::AktUserKod});
        return static_cast<QWidget*>(CreateForm<TKedvencPartnerForm>(nullptr));
    }),
    Daily(Filled(GALLERY_SHOWN(TUjRendForm, "Levél", [] {
        // the orderable lines of a paper supplier, a contact and a template
        KeszletAdatok();
        // The supplier, a contact with a mail address and a letter template, then three lines
        // ready to be ordered from that supplier. One of the lines has no size and weight, so the
        // letter is seen with empty measures too. The order lines have no key here and would be
        // added again by a second run.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9963, 'Papír Nagyker Kft.') on conflict do nothing;"
            "insert into nev (kod, partner, nev, beosztas, email) values"
            " (9963, 9963, 'Nagy Béla', 'értékesítő', 'bela@papir.hu') on conflict do nothing;"
            "insert into levelsablon (tipus, nev, default_, szotar, datum, megszolitas, udv, levstart, levend, levmemo)"
            " values (6, 'Megrendelés', true, '', 'ma', 'Tisztelt <név>!', 'Üdvözlettel', 'Megrendeljük:', '',"
            " '<p>Kérjük, a szállítólevélen tüntessék fel a rendelésszámot.</p>');"
            "insert into rendal (cikk, partner, allapot, megnevezes, mennyiseg, me, ar, suly, meretx, merety, szalirany,"
            " szallitas) values"
            " (9701, 9963, 1, 'Ofszet 90 g 700 mm', 1200, 'kg', 410, 90, 700, 1000, 'H', current_date + 5),"
            " (9703, 9963, 1, 'Műnyomó 150 g 70x100', 2000, 'ív', 38, 150, 700, 1000, 'H', current_date + 5),"
            " (9702, 9963, 1, 'Ofszet festék cián', 10, 'kg', 3200, null, null, null, null, current_date + 8)"));
        // Returns when the letter window has been closed. In between, the script runs the action
        // given to Filled on the open window, which picks the contact, and takes the picture after
        // it; set before this call, the choice would have no window to go to.
        UjRend::Rendeles_Level_Megnyitas(9963);
    }, false), [](TForm* f) { static_cast<TUjRendForm*>(f)->DBLookupComboBox1->PickRecord(1); })),
    Daily(GALLERY_MADE(TUjRendAlForm, "Rendelés", [] {
        // A new line, as the charge's order button makes it.
        auto* f = CreateForm<TUjRendAlForm>(nullptr);
        // The key -1 finds no line, so the query gives the structure alone and Append makes the
        // new record. It stays unposted, and the status 0 is written because the window expects a
        // new line to have one.
        f->udRendal->ParamByName(QStringLiteral("kod"))->SetAsInteger(-1);
        f->udRendal->Open();
        f->udRendal->Append();
        f->udRendal->FieldByName(QStringLiteral("allapot"))->SetAsInteger(0);
        return static_cast<QWidget*>(f);
    })),
    GALLERY_MADE(TTaskaTerhelesForm, "Anyagutalvány", [] {
        // the requisitions of the material info's job bag, as the editor's page shows them
        KeszletAdatok();
        // The sheet counts add up: 800 + 40 + 20 = 860 for the inner part and 250 + 20 + 10 = 280
        // for the cover. The cut fits as well: a 700 x 1000 sheet gives four pieces of 350 x 500,
        // which is the 4 in vagas.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into munka (kod, taska, cim, pld) values (99701, 9701, 'Galéria katalógus', 2000) on conflict do nothing;"
            "insert into tag (kod, munka, tipusnev, papirnev, papirsuly, papirx, papiry, vagottx, vagotty, vagas, niv,"
            " nhozalek, khozalek, biv) values (99701, 99701, 'Belív', 'Ofszet', 90, 700, 1000, 350, 500, 4, 800, 40, 20,"
            " 860), (99702, 99701, 'Borító', 'Műnyomó', 150, 700, 1000, 350, 500, 4, 250, 20, 10, 280)"
            " on conflict do nothing"));
        auto* f = CreateForm<TTaskaTerhelesForm>(nullptr);
        // The window's part grid wants a column named papirtipus that the table does not have, so
        // the query puts it together from the paper's name, weight and two sizes. If one of the
        // four is null, the whole text is null, as SQL joins it with "||".
        auto* tag = CreateTervixQuery(f, QStringLiteral(
            "select tag.*, (tag.papirnev || ' ' || cast(tag.papirsuly as varchar(5)) || ' ' || cast(tag.papirx as"
            " varchar(5)) || 'x' || cast(tag.papiry as varchar(5))) as papirtipus from tag where munka = 99701"
            " order by kod"));
        tag->Open();
        f->dsTag->SetDataSet(tag);
        // The charge query is the form's own and takes the job bag as its parameter; it is opened
        // after the part query has been bound to the grid.
        f->Terhel->ParamByName(QStringLiteral("szam"))->SetAsInteger(9701);
        f->Terhel->Open();
        return static_cast<QWidget*>(f);
    }),
    GALLERY_MADE(TImmobilForm, "Immobil készlet", [] {
        KeszletAdatok();
        auto* f = CreateForm<TImmobilForm>(nullptr);
        // The percentage has to be in the field before the search starts, because the handler
        // reads it from there.
        f->eSzazalek->SetText(QStringLiteral("100"));
        f->btnStartClick();
        return static_cast<QWidget*>(f);
    }),
    Daily(GALLERY_MADE(Tfrm_KeszletMinimumAlattLista, "Készlet minimum vagy nulla alá esik", [] {
        KeszletAdatok();
        auto* f = CreateForm<Tfrm_KeszletMinimumAlattLista>(nullptr);
        f->SetSQL();
        return static_cast<QWidget*>(f);
    })),
    GALLERY_WINDOW(Tfrm_Urlapkezeles, "Űrlapok"),
    GALLERY_MADE(TkartonTagForm, "Info tag", [] { return EgyszeruTag<TkartonTagForm>(27); }),
    GALLERY_WINDOW(Tkxfrm_DebugTools, "Debug Tool Window"),
        GALLERY_MADE(TGridPrintPreviewForm, "Nyomtatási nézet",
                     [] { return new TGridPrintPreviewForm(*Data().Source, Data().Setup); }),
        GALLERY_MADE(TLayoutCustomizeForm, "Elrendezés testreszabása",
                     [] { return new TLayoutCustomizeForm(&Data().Layout); }),
        GALLERY_MADE(Tfrm_NyomtatasiKep, "Előnézet: Galéria",
                     [] { return CreateForm<Tfrm_NyomtatasiKep>(nullptr, Data().Report.Printer()); }),
        GALLERY_MADE(TLekerForm, "Lekérdezés", [] {
            auto* f = CreateForm<TLekerForm>(nullptr);
            f->InitLeker(lmAjanlat);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TPartStatForm, "Partner statisztika", [] {
            auto* f = CreateForm<TPartStatForm>(nullptr);
            f->PartnerMegnyitas(1);
            f->Betoltes();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_SHOWN(TervixHtPreviewFrame::THtPreviewForm, "Előnézet", [] {
            TervixHtPreviewFrame::ShowHtmlPrintPreview(QStringLiteral("<h1>Galéria</h1><p>Első oldal</p>"), QString(),
                                                      QStringLiteral("Előnézet"), 800, 600);
        }, false),
        GALLERY_SHOWN(Tfrm_EgyeniMezok_Tobbszoros_Editor, "Egyéni mezők", [] {
            // The keys to edit come from the table galeria_kulcsok, which the suite's set-up
            // creates with the codes 1 and 2. The pair "code=Kód" gives the key column and its
            // heading.
            frmEgyeniMezokTobbszoros::EgyeniMezokTobbszorosSzerkesztes(
                QStringLiteral("Egyéni mezők"), QStringLiteral("GALERIA"), QStringLiteral("partner"),
                {QStringLiteral("code=Kód")}, QStringLiteral("galeria_kulcsok"), QStringLiteral("code"), true);
        }, false),
        GALLERY_SHOWN(TInputQueryForm, "Nyomtatandó példányok megadása", [] {
            int copies = 2;
            kxquickreptools::PeldanyszamBekerese(copies, 1, 10);
        }, false),
        GALLERY_SHOWN(dialogs::TMessageBoxForm, "Galéria", [] {
            // The message box is the one line here with true as its last argument. The test then
            // waits for a message of any text and closes it, instead of waiting for a form of this
            // class and cancelling it.
            dialogs::MessageBox(QStringLiteral("Galéria"), QStringLiteral("Egy üzenet a galériában."),
                                {{QStringLiteral("OK"), mrOk}, {QStringLiteral("Mégsem"), mrCancel}});
        }, true),
    } + StockWindows() + EditionsWindows() + InvoicingRegisterWindows() + DispatchWindows() + KaruRendelesWindows()
           + InterfacesWindows() + PortalWindows() + SubcontractingWindows() + InvoicingListWindows()
           + InvoicingJobBagWindows()
           + SzigSorszWindows()
           + InvoicingAccountingWindows();
    return windows;
}

// Bases of the window classes, not windows of their own (the template-text
// window is abstract: the HTML and rich-text windows are its kinds; the list
// window bodies of the custom fields are shown through their families' kinds).
const QSet<QString> CBaseClasses{QStringLiteral("TForm"),           QStringLiteral("TTervixBaseForm"),
                                 QStringLiteral("TTervixDevExForm"), QStringLiteral("TSablonszovegForm"), QStringLiteral("TKliseTorzsForm"),
                                 QStringLiteral("TKodNevAblakAlap"), QStringLiteral("TKategoriaAblakAlap"),
                                 QStringLiteral("TTulajdonsagListaAlap"), QStringLiteral("TTulajdonsagAblakAlap"),
                                 QStringLiteral("TKotesAblakAlap"), QStringLiteral("TAnyagTorzsAlap"),
                                 QStringLiteral("TValasztoAblakAlap"), QStringLiteral("TLaposTagForm"),
                                 QStringLiteral("TInfoTagAlapForm"), QStringLiteral("TPloPapTorzsAlap"),
                                 QStringLiteral("TPloPapValasztoAlap"), QStringLiteral("TLokacioListaForm"),
                                 QStringLiteral("TLTekercstagAlapForm"), QStringLiteral("TTervixTaskaBaseForm"),
                                 QStringLiteral("TTablaImportForm")};

// Report forms of the job-bag sheets: they hold a report and show no window.
const QSet<QString> CReportForms{QStringLiteral("TTervixTaskaBaseForm"), QStringLiteral("TRIsoTetelForm"),
                                 QStringLiteral("TRIsoTetelForm_Tolvenk"), QStringLiteral("TRTaskaForm"),
                                 QStringLiteral("TRMontirvazlatokForm"), QStringLiteral("TRTaskaTolvenkKicsiForm")};

// Frames that windows embed, shown in the gallery on their own.
const QSet<QString> CFrames{QStringLiteral("TKtgListaFrame"), QStringLiteral("TKasirData"),
                            QStringLiteral("TdmTekFelGep"),
                            QStringLiteral("TSzitaSzinPanel"), QStringLiteral("Tfra_TaskaWyskDetail"),
                            QStringLiteral("TNagyHTMLEditorFrame")};

// The screen the gallery renders on, and the size a daily window must fit.
constexpr QSize CScreen(1920, 1080);
constexpr QSize CDailyScreen(1366, 768);

// Distinct colours of the image, counting up to three.
int Colours(const QImage& image)
{
    // Looks at every second pixel of every second line and stops at the third colour, so a large
    // picture costs little. A picture of one colour gives 1 and a null one 0; the test asks for
    // more than 1. Detail of a single pixel can be passed over, which does not matter for telling
    // a painted window from a blank one.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 3; y += 2)
        for (int x = 0; x < image.width() && seen.size() < 3; x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// One database, installation, user and configuration folder for the whole suite, with one test for
// each window of the list. The tests therefore share the rows they insert. The suites for the
// invoice editor and for the number fields derive from it and reuse its set-up and its end.
class Gallery : public tvxtest::BusinessSuite, public ::testing::WithParamInterface<TGalleryWindow> {
public:
    static void SetUpTestSuite()
    {
        // ctest runs the gallery on the offscreen screen of screen.json
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), CScreen)
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/gallery/screen.json";
        // The base suite comes first, since Db() below works on the database it prepares. An
        // ASSERT above returns from this function, so with the wrong screen none of the following
        // steps is done.
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/communication/test_levelsablon.sql"));
        // Rows that many lines take for granted: user 1, partner 1 and calculation 801 with part
        // 801 and its cost line. Changing or removing a key here affects the part editors, the
        // cost list frame and the windows opened on partner 1. They are inserted once for each
        // suite and need no conflict clause.
        Db().Exec(QStringLiteral(
            "create table galeria_kulcsok (code integer); insert into galeria_kulcsok values (1), (2);"
            "insert into felhasznalo (kod, userkod, nev, email) values (1, 'kissa', 'Kiss Anna', 'kiss.anna@example.hu');"
            "insert into partner (code, company) values (1, 'Nyomda Kft.');"
            "insert into tervixszotar (kod, szuro, nev, sorrend) values (801, 'ktgcsoport', 'Nyomás', 1);"
            "insert into ktg (kod, nev, csoport, tag) values (801, 'Ofszet nyomás', 801, true),"
            " (802, 'Lakkozás', 801, true);"
            "insert into munka (kod) values (801); insert into tag (kod, munka) values (801, 801);"
            "insert into tagktg (kod, ktg, nev, db, ar, perdb) values (801, 801, 'Ofszet nyomás', 1, 12500, 1000);"));
        FNyomda = std::make_unique<tvxtest::TInstallationScope>(1);
        FUser = std::make_unique<tvxtest::TUserScope>(1, QStringLiteral("Kiss Anna"));
        // The configuration folder is moved to an empty temporary one, so the windows do not start
        // from the stored settings of the person running the test and do not write into them. The
        // directory is made first, because the environment variable needs its path.
        Home = std::make_unique<QTemporaryDir>();
        Config = std::make_unique<tvxtest::TEnvScope>("XDG_CONFIG_HOME", Home->path().toUtf8());
        // Made before the first picture is saved; saving an image does not create its folder. An
        // existing folder is left as it is, with the pictures already in it.
        QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    }
    static void TearDownTestSuite()
    {
        // Windows released by the suite go while what they show still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The presenters go after the deferred deletions have been carried out, since a part
        // editor still waiting to be deleted refers to its presenter. They go before the database
        // is taken down by the base suite.
        Presenterek().clear();
        // Taken down in the reverse order of the set-up: the environment variable is put back
        // before its directory is removed, and the user before the installation. The base suite
        // ends last, as the scopes were made on top of it.
        Config.reset();
        Home.reset();
        FUser.reset();
        FNyomda.reset();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Static, because the suite's set-up and end are static functions, and held by pointers, so
    // that they can be made and released at a chosen moment. Left to the end of the process they
    // would outlive the application object.
    inline static std::unique_ptr<tvxtest::TInstallationScope> FNyomda;
    inline static std::unique_ptr<tvxtest::TUserScope> FUser;
    inline static std::unique_ptr<QTemporaryDir> Home;
    inline static std::unique_ptr<tvxtest::TEnvScope> Config;
};

// The name of a grid for a message: its own or its nearest named parent's.
QString GridName(const QWidget* v)
{
    // Climbs from the widget to its parents and takes the first name given by the program. Names
    // beginning with "qt_" are Qt's own, for example that of a scroll area's viewport, and would
    // tell the reader nothing. If no name is found up to the top, the class of the widget stands
    // in.
    for (const QWidget* w = v; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString::fromLatin1(v->metaObject()->className());
}

// The visible header sections narrower than their caption's text and the
// style's margins (and the sort arrow, where it is shown).
QStringList ClippedCaptions(QWidget* window)
{
    QStringList r;
    for (QHeaderView* h : window->findChildren<QHeaderView*>()) {
        // Row headers, hidden headers and headers without a model have no captions that a person
        // could see cut. The window has to be shown by now, as isVisible asks about the real
        // state.
        if (h->orientation() != Qt::Horizontal || !h->isVisible() || !h->model())
            continue;
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s))
                continue;
            // The option is filled the way a header describes a section for painting, so the style
            // can be asked how much room the caption takes. An empty caption needs none and is
            // passed over.
            QStyleOptionHeader o;
            o.initFrom(h);
            o.orientation = Qt::Horizontal;
            o.section = s;
            o.text = h->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            if (o.text.isEmpty())
                continue;
            o.fontMetrics = h->fontMetrics();
            // The sort arrow takes room from the caption in the sorted column, so it is part of
            // the request there. Without it a caption that just fits would be accepted and then be
            // cut by the arrow.
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                o.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                : QStyleOptionHeader::SortUp;
            // The empty size asks the style for the width of text, margins and arrow together. A
            // section of 40 pixels that needs 52 is reported with both numbers, as "40 < 52 px".
            const int need = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
            if (h->sectionSize(s) < need)
                r << QStringLiteral("%1: \"%2\" %3 < %4 px").arg(GridName(h), o.text).arg(h->sectionSize(s)).arg(need);
        }
    }
    return r;
}

// The visible grid columns whose cells read "True" or "False".
QStringList BooleanTexts(QWidget* window)
{
    QStringList r;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        if (!v->isVisible() || !m)
            continue;
        auto* table = qobject_cast<QTableView*>(v);
        auto* tree = qobject_cast<QTreeView*>(v);
        // The first 200 rows will do: a column that shows raw truth values does so from its first
        // filled row on. The limit keeps large lists from slowing the test.
        const int rows = std::min(m->rowCount(v->rootIndex()), 200);
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
                continue;
            for (int row = 0; row < rows; ++row) {
                const QModelIndex i = m->index(row, c, v->rootIndex());
                const QVariant value = i.data(Qt::DisplayRole);
                // Takes the text the way the cell paints it, through the delegate, because a
                // delegate may turn a truth value into a word or leave it out. Asking the model
                // alone would report columns that look right on the screen.
                auto* d = qobject_cast<QStyledItemDelegate*>(v->itemDelegateForIndex(i));
                const QString text = d ? d->displayText(value, v->locale()) : value.toString();
                if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                    || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                    r << QStringLiteral("%1: \"%2\" shows %3")
                             .arg(GridName(v), m->headerData(c, Qt::Horizontal).toString(), text);
                    // One cell is enough to name the column, so the search goes on with the next
                    // column and the report has one line for each.
                    break;
                }
            }
        }
    }
    return r;
}

// A control's name for a message: its own, or its class and its nearest
// named parent's.
QString ControlName(const QWidget* c)
{
    // Gives the control's own name if it has one, otherwise something like
    // "QPushButton@pnlFooter": its class and the nearest parent with a name. GridName does the
    // climbing and falls back to the class itself.
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
        return c->objectName();
    return QString::fromLatin1(c->metaObject()->className()) + u'@' + GridName(c);
}

// Whether a widget is an editor a grid's cell keeps open (Tab leaves the
// grid past it).
bool InAGridsCell(const QWidget* c)
{
    // A cell's editor is a child of the view's viewport. The loop looks for an ancestor whose
    // parent is an item view and which is that view's viewport, so editors nested in other widgets
    // of the cell are found too. A control that merely stands beside the grid is not.
    for (const QWidget* p = c->parentWidget(); p && p->parentWidget(); p = p->parentWidget())
        if (auto* view = qobject_cast<const QAbstractItemView*>(p->parentWidget()); view && view->viewport() == p)
            return true;
    return false;
}

// The controls Tab must reach: those Qt's focus chain takes.
QList<QWidget*> TabStops(QWidget* window)
{
    // Leaves out widgets of other windows, those that pass the focus on to a proxy, and hidden or
    // disabled ones, since Qt's Tab passes them by as well. KeyFaults asks for the list again
    // after its walk, because the walk itself can enable or disable controls.
    QList<QWidget*> r;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->window() == window && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy()
            && c->isVisibleTo(window) && c->isEnabled() && !InAGridsCell(c))
            r << c;
    return r;
}

// Gives "Mentés" for "&Mentés", so that captions can be compared with plain words. The text is a
// copy, and removing the mark leaves the button as it is. Every "&" goes, including a doubled one
// that would show as a sign.
QString Caption(const QAbstractButton* b) { return b->text().remove(u'&').trimmed(); }

// What Enter may press from a one-line field: a button that only confirms
// or closes, or one whose window's description makes it the default.
const QSet<QString> CEnterCaptions{
    QStringLiteral("OK"),        QStringLiteral("Ok"),        QStringLiteral("Rendben"),  QStringLiteral("Bezárás"),
    QStringLiteral("Bezár"),     QStringLiteral("Kiválaszt"), QStringLiteral("Választ"),  QStringLiteral("Mehet"),
    QStringLiteral("Képernyő"),  QStringLiteral("Keresés"),   QStringLiteral("Felvesz"),  QStringLiteral("Előre"),
    QStringLiteral("Telepítés"), QStringLiteral("Bontás"),
};

// Windows whose Tab walk the gallery cannot drive, and why: leaving one of
// their controls does what asks or fails on the gallery's fixture.
const QHash<QString, QString> CTabNotDriven{
    {QStringLiteral("TBelyegzoCikkekForm"), QStringLiteral("leaving a price tells the group prices it corrected")},
};

// The key faults of a shown window: Tab that stops in a control or misses
// one, Enter that presses a button which finishes something, Esc that
// presses nothing beside "Mégsem" or "Bezárás".
QStringList KeyFaults(QWidget* window)
{
    QStringList r;
    auto* form = qobject_cast<TForm*>(window);
    QList<QPushButton*> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && b->isVisibleTo(window) && b->isEnabled())
            buttons << b;
    // Enter matters where a one-line field can have the focus: there it presses the default
    // button. A window without such a field is left out of this check, as is one that is not a
    // TForm.
    bool oneLine = false;
    for (QWidget* c : TabStops(window))
        oneLine = oneLine || qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractSpinBox*>(c);
    if (form && oneLine)
        for (QPushButton* b : buttons)
            if (b->isDefault() && !CEnterCaptions.contains(Caption(b)))
                r << QStringLiteral("Enter in a field presses \"%1\"").arg(Caption(b));
    // A form that has a cancel button passes at once. Otherwise a button with one of the two
    // closing captions is a fault, as the user would expect Esc to press it; one report for the
    // window is enough.
    if (form && !form->CancelButton())
        for (QPushButton* b : buttons)
            if (Caption(b) == QLatin1String("Mégsem") || Caption(b) == QLatin1String("Bezárás")) {
                r << QStringLiteral("Esc does not press \"%1\"").arg(Caption(b));
                break;
            }

    const QList<QWidget*> stops = TabStops(window);
    // With one stop or none there is no round to walk. The windows listed with a reason are left
    // out here too, but the checks of Enter and Esc above have already been made for them.
    if (stops.size() < 2 || CTabNotDriven.contains(Name(QString::fromLatin1(window->metaObject()->className()))))
        return r;
    // Starts at the control that has the focus, if it is a stop, so the walk begins where the user
    // would. Otherwise the first stop is focused, and the focus is asked for again, because a
    // control may hand it on to another one.
    QWidget* start = window->focusWidget();
    if (!start || !stops.contains(start)) {
        stops.first()->setFocus(Qt::TabFocusReason);
        start = window->focusWidget();
    }
    if (!start)
        return r << QStringLiteral("no control takes the focus");
    QSet<QWidget*> reached{start};
    QWidget* cur = start;
    bool round = false;
    // Tab walks the sections of a date or time editor before it leaves it.
    int sections = 0;
    // Each section of a date editor can hold one Tab, so the number of key presses allowed grows
    // with them. With 5 stops and one editor of 3 sections the loop runs at most 5 + 3 + 3 = 11
    // times: the round, and a little over for a walk that does not close.
    for (QWidget* c : stops)
        if (auto* d = qobject_cast<QDateTimeEdit*>(c))
            sections += d->sectionCount();
    int inside = 0;
    for (qsizetype i = 0; i <= stops.size() + sections + 2 && !round; ++i) {
        // Sent straight to the current control and not through the event queue, so the focus has
        // moved when the next line asks for it. The text "\t" makes the event look like a typed
        // one for controls that read the text.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(cur, &tab);
        QWidget* next = window->focusWidget();
        auto* date = qobject_cast<QDateTimeEdit*>(cur);
        // A date of 3 sections may keep the focus for two presses, with inside at 1 and 2. At the
        // third press inside is 3, the condition fails, and a focus that has still not moved is
        // reported below.
        if (next == cur && date && ++inside < date->sectionCount())
            continue;
        // Grids and text editors can use Tab for themselves and move the focus to something inside
        // them, such as a cell's editor. That counts as staying: the user has not got past the
        // control.
        const bool holds = qobject_cast<QAbstractItemView*>(cur) || qobject_cast<QPlainTextEdit*>(cur)
                        || qobject_cast<QTextEdit*>(cur);
        if (!next || next == cur || (holds && cur->isAncestorOf(next))) {
            // Follows Qt's own chain from the stuck control to the next one that is a stop, so
            // that the message can say where Tab should have led. The search ends when it comes
            // back to the start.
            QWidget* chain = cur->nextInFocusChain();
            while (chain && chain != cur && !stops.contains(chain))
                chain = chain->nextInFocusChain();
            return r << QStringLiteral("Tab stays in %1 (the focus: %2, the next stop: %3)")
                            .arg(ControlName(cur), next ? ControlName(next) : QStringLiteral("none"),
                                 chain ? ControlName(chain) : QStringLiteral("none"));
        }
        // The counter is for one date editor at a time and starts again with each control. The
        // round is closed when the focus is back at the control it began with.
        inside = 0;
        round = next == start;
        reached.insert(next);
        cur = next;
    }
    if (!round)
        r << QStringLiteral("Tab does not come round to %1").arg(ControlName(start));
    QStringList missed;
    // Compares with the stops as they are now, after the walk. A control that was disabled on the
    // way is no longer asked for, and one that became enabled is. At most eight names go into the
    // message.
    for (QWidget* c : TabStops(window))
        if (!reached.contains(c))
            missed << ControlName(c);
    if (!missed.isEmpty())
        r << QStringLiteral("Tab never reaches %1").arg(missed.mid(0, 8).join(QStringLiteral(", ")));
    return r;
}

// The visible buttons narrower than their caption and icon with the style's
// margins.
QStringList CutButtons(QWidget* window)
{
    QStringList r;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->window() != window || !b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        const QString text = b->text().remove(u'&');
        // the label's room: the button less its frame and a small inner margin
        int need = b->fontMetrics().horizontalAdvance(text)
                 + 2 * (b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 2);
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        if (b->menu())
            need += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
        if (b->width() < need)
            r << QStringLiteral("\"%1\" %2 < %3 px").arg(text).arg(b->width()).arg(need);
    }
    return r;
}

// The height of a grid's row: its first row's, or the default one's when
// it holds none.
int RowHeight(const QAbstractItemView* v)
{
    // A table is asked for its first row, or for the default height when it is empty, so an empty
    // grid can be judged as well.
    if (auto* t = qobject_cast<const QTableView*>(v))
        return t->model() && t->model()->rowCount(t->rootIndex()) > 0 ? t->rowHeight(0)
                                                                        : t->verticalHeader()->defaultSectionSize();
    // A tree has no row height to ask for, so the rectangle of a cell in the first row is
    // measured. Hidden columns give an empty rectangle, therefore the columns are tried in turn
    // until one has a height. An empty tree is estimated from its font.
    if (const QAbstractItemModel* m = v->model(); m && m->rowCount(v->rootIndex()) > 0)
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
            if (const int h = v->visualRect(m->index(0, c, v->rootIndex())).height(); h > 0)
                return h;
    return v->fontMetrics().height() + 4;
}

// The grids of a window (tables and trees) that it shows.
QList<QAbstractItemView*> ShownGrids(QWidget* window)
{
    // Keeps to tables and trees of this very window: plain lists, and views living in a popup
    // window such as the list of a combo box, are not grids for the checks that use this. CutTexts
    // relies on it and takes whatever is not a table for a tree.
    QList<QAbstractItemView*> r;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (v->window() == window && v->isVisibleTo(window) && (qobject_cast<QTableView*>(v) || qobject_cast<QTreeView*>(v)))
            r << v;
    return r;
}

// Whole division leaves out the row that is cut at the bottom: a viewport of 95 pixels with rows
// of 20 shows 4. The lower bound of 1 keeps a row height of 0 from dividing by zero.
int WholeRows(const QAbstractItemView* v) { return v->viewport()->height() / std::max(1, RowHeight(v)); }

}  // namespace

// The grid is found by the name of the view or of any parent below the window, because the name is
// often on the control around the view. The answer -1 means that no such grid is shown and differs
// from 0, a grid that is shown but too low. It stands outside the unnamed namespace, so other
// units can call it.
int WholeRows(QWidget* window, const QString& grid)
{
    for (QAbstractItemView* v : ShownGrids(window))
        for (const QWidget* w = v; w && w != window; w = w->parentWidget())
            if (w->objectName() == grid)
                return WholeRows(v);
    return -1;
}

// A check in the form a line's Check returns: an empty list when the grid shows enough rows,
// otherwise one message. A grid that is missing or hidden is reported as that and not as one with
// too few rows, so a changed name does not pass unseen.
QStringList ShowsRows(QWidget* window, const QString& grid, int rows)
{
    const int shown = WholeRows(window, grid);
    if (shown < 0)
        return {QStringLiteral("no grid %1 shown").arg(grid)};
    if (shown < rows)
        return {QStringLiteral("%1 shows %2 whole rows of %3").arg(grid).arg(shown).arg(rows)};
    return {};
}

namespace {

// The cells of a window's grids and its one-line fields whose text is wider
// than the room they show it in (the first rows of each grid).
QStringList CutTexts(QWidget* window)
{
    QStringList r;
    for (QAbstractItemView* v : ShownGrids(window)) {
        QAbstractItemModel* m = v->model();
        auto* table = qobject_cast<QTableView*>(v);
        auto* tree = qobject_cast<QTreeView*>(v);
        if (!m)
            continue;
        // a grid control's view: its rows are data, group and footer rows
        TcxGridDBTableView* view = nullptr;
        // Climbs from the inner table to the grid control around it, if there is one, and takes
        // its active view. Plain Qt tables and trees have none, and view stays null; the
        // conditions below ask for it before each use.
        for (QWidget* p = v->parentWidget(); p && !view; p = p->parentWidget())
            if (auto* g = qobject_cast<TcxGrid*>(p))
                view = g->ActiveView();
        // The item delegate keeps the style's focus margin and one more pixel free on either side
        // of the text, so the two sides are added to the width the text needs.
        const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        const int rows = std::min(m->rowCount(v->rootIndex()), 50);
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
                continue;
            const int width = table ? table->columnWidth(c) : tree->columnWidth(c);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex i = m->index(row, c, v->rootIndex());
                // a group row spans the grid
                if ((view && table && row < view->ViewData()->RowCount() && !view->ViewData()->Rows(row).IsData())
                    || (tree && tree->isFirstColumnSpanned(row, v->rootIndex())))
                    continue;
                // A cell with a check box or an icon is not judged: what it shows is not the text
                // alone, and the width measured here would not be the width it needs.
                if (i.data(Qt::CheckStateRole).isValid() || !i.data(Qt::DecorationRole).isNull())
                    continue;
                auto* d = qobject_cast<QStyledItemDelegate*>(v->itemDelegateForIndex(i));
                const QVariant value = i.data(Qt::DisplayRole);
                QString text = d ? d->displayText(value, v->locale()) : value.toString();
                // The measure is taken of the first line of the text, since the lines of a cell
                // stand below each other and their widths do not add up.
                text = text.section(u'\n', 0, 0);
                if (text.isEmpty())
                    continue;
                QFont font = v->font();
                // A cell may have a font of its own from the model, for instance a bold one, which
                // is wider than the view's font. The text is measured with the font it is painted
                // in.
                if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                    font = f.value<QFont>();
                int need = QFontMetrics(font).horizontalAdvance(text) + margin;
                // The first column of a tree starts further in, by one step of the indentation,
                // when the branches of the root are drawn. The first column on the screen is
                // looked up through the header, because the user or the form may have moved the
                // columns.
                if (tree && c == tree->header()->logicalIndex(0))
                    need += tree->indentation() * (tree->rootIsDecorated() ? 1 : 0);
                if (width < need) {
                    r << QStringLiteral("%1: \"%2\" shows \"%3\" in %4 of %5 px")
                             .arg(GridName(v), m->headerData(c, Qt::Horizontal).toString(), text)
                             .arg(width)
                             .arg(need);
                    break;
                }
            }
        }
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // Fields that hide what is typed are left out: their text is not what they show, and it
        // should not appear in a test's message. Empty fields have nothing to cut.
        if (e->window() != window || !e->isVisibleTo(window) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            continue;
        // the inner line of a spin or combo box: the box's room
        QStyleOptionFrame o;
        // The style is asked for the rectangle of the text inside the frame, and the field's own
        // text margins are taken off, as a button placed in the field sits there. The text needs
        // its width and 4 pixels for the cursor and the inner edge.
        o.initFrom(e);
        const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e)
                               .marginsRemoved(e->textMargins());
        const int need = e->fontMetrics().horizontalAdvance(e->text()) + 4;
        if (room.width() < need)
            r << QStringLiteral("%1: \"%2\" in %3 of %4 px").arg(ControlName(e), e->text()).arg(room.width()).arg(need);
    }
    return r;
}

// Whether a field holds a figure with decimals (money, quantities, weights),
// as opposed to counts, keys and numbers that are names.
bool DecimalField(const TField* f)
{
    // A null field is allowed and gives false, because the callers pass on what they find: a
    // column or an edit may have no field behind it. Whole-number types fall to the default, so a
    // key such as 12345 is not held against the thousands rule.
    if (!f)
        return false;
    switch (f->DataType()) {
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return true;
    default:
        return false;
    }
}

// The text of a figure that ignores the program's number format: four or
// more whole digits without the blank between thousands, or a decimal point.
bool Ungrouped(const QString& text)
{
    // Catches "1234", "12345,6", "1234 Ft" and "3.5"; lets "999", "3,5", "12 345" and "12 345,60
    // Ft" pass. The optional last group allows one unit after the figure. The expression is
    // anchored at both ends, so a longer text with a number in it is not taken for a figure.
    static const QRegularExpression re(QStringLiteral(R"(^-?(\d{4,}([.,]\d+)?|\d+\.\d+)(\s\S+)?$)"));
    return re.match(text.trimmed()).hasMatch();
}

// A date and time shown with its seconds.
bool WithSeconds(const QString& text)
{
    // Matches "2026.12.14 08:10:00" as well as the form with a dot after the day and an hour of
    // one digit; "2026.12.14 08:10" passes. It is not anchored, so the time is also found inside a
    // longer text.
    static const QRegularExpression re(QStringLiteral(R"(\d{4}\.\d\d\.\d\d\.? \d\d?:\d\d:\d\d)"));
    return re.match(text).hasMatch();
}

// The shown figures of a window that ignore the program's formats: a figure
// with decimals shown ungrouped or with a decimal point, in a grid's cell, a
// bound edit or a bound label; a date and time shown with seconds.
QStringList UnformattedFigures(QWidget* window)
{
    QStringList r;
    for (QAbstractItemView* v : ShownGrids(window)) {
        QAbstractItemModel* m = v->model();
        TcxGridDBTableView* view = nullptr;
        for (QWidget* p = v->parentWidget(); p && !view; p = p->parentWidget())
            if (auto* g = qobject_cast<TcxGrid*>(p))
                view = g->ActiveView();
        if (!m)
            continue;
        const int rows = std::min(m->rowCount(v->rootIndex()), 50);
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            // The column's field is known through the grid control. For a plain table it stays
            // null, and then the rule for figures does not apply, while the one for seconds still
            // does, as that is told from the text alone.
            const TField* field = view && c < view->VisibleColumnCount() ? view->VisibleColumns(c)->Field() : nullptr;
            for (int row = 0; row < rows; ++row) {
                // Group and footer rows have texts of their own that do not come from the column's
                // field, so they are not judged by it.
                if (view && row < view->ViewData()->RowCount() && !view->ViewData()->Rows(row).IsData())
                    continue;
                const QModelIndex i = m->index(row, c, v->rootIndex());
                auto* d = qobject_cast<QStyledItemDelegate*>(v->itemDelegateForIndex(i));
                const QVariant value = i.data(Qt::DisplayRole);
                const QString text = d ? d->displayText(value, v->locale()) : value.toString();
                if ((DecimalField(field) && Ungrouped(text)) || WithSeconds(text)) {
                    r << QStringLiteral("%1: \"%2\" shows \"%3\"")
                             .arg(GridName(v), m->headerData(c, Qt::Horizontal).toString(), text);
                    break;
                }
            }
        }
    }
    for (TcxCustomEdit* e : window->findChildren<TcxCustomEdit*>()) {
        if (e->window() != window || !e->isVisibleTo(window))
            continue;
        // The text the edit shows is checked and not the value of its field: it is the display
        // format that this is about.
        const QString text = e->Text();
        if ((DecimalField(e->DataBinding()->Field()) && Ungrouped(text)) || WithSeconds(text))
            r << QStringLiteral("%1 shows \"%2\"").arg(ControlName(e), text);
    }
    for (TcxDBLabel* l : window->findChildren<TcxDBLabel*>()) {
        // A label may not be bound yet, or its data source may have no data set. Both are asked
        // for before the field is looked up by name in the next step.
        if (l->window() != window || !l->isVisibleTo(window) || !l->DataSource() || !l->DataSource()->DataSet())
            continue;
        const TField* f = l->DataSource()->DataSet()->FindField(l->DataField());
        if ((DecimalField(f) && Ungrouped(l->text())) || WithSeconds(l->text()))
            r << QStringLiteral("%1 shows \"%2\"").arg(ControlName(l), l->text());
    }
    return r;
}

// Shown figures that keep their field's plain text, by window and control
// (and column), with the reason.
const QHash<QString, QString> CPlainFigures{
    {QStringLiteral("TTablaTagForm: edPapirx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTablaTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTablaTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TPTagForm: edPapirx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TPTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TPTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TDigitTagForm: edPapirx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TDigitTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TDigitTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TSzitaTagForm: edPapirx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TSzitaTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TSzitaTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TNFTagForm: edMeretx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TNFTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TScreenTagForm: edVagottx"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TCheckJovoForm: Grid: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TAnyagInfoForm: cxGrid1: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTenyanyagForm: gridReszletek: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TUjRendForm: cxGrid1: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("Tfrm_KeszletMinimumAlattLista: Grid: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TBizonylatForm: cxGridCikk: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TCikkekForm: gridCikk: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTerhelesForm: cxGrid1: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTerhelesForm: cxGrid1: \"Utalv.Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TfrmKZW_Cikk_Lista: gridCikk: \"Cikk dimmenzió magasság\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TFlexoTagForm: edRendelt"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TMunkaForm: edPld"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TOntesTagForm: edRendelt"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TDFlexoTagForm: edTekmennyiseg"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TSzallitoVisszaForm: edVisszadb"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TUjSzallitForm: edDB"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TUjAlvrendForm: edAtadott"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TUjAlvrendForm: edIgenyelt"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TAlvMegrForm: edAtadottpld"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TAlvMegrForm: edMunkapld"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TBorTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TDobozTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("THabTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TInfoTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TkartonTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TVqkarNyomottTagForm: edPapiry"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TVqkarNyomottTagForm: edVagotty"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TVqkarNyomottTagForm: gridLepesek: \"Vágott Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TKalkanyagtorzsForm: edX"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TKalkanyagtorzsForm: edY"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTaskaTerhelesForm: cxGridTag: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTaskaTerhelesForm: cxGridTerhel: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TVirelBizonylatForm: gridCikk: \"Y\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("THistForm: edY"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TUjTerhelForm: edY"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TUjTerhelForm: lblCikkY"), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TSzamlaArakForm: edSzamlazni"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TUjTaskaSzamlaForm: ed_netto"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TTaskaszamlaForm: edSzamlazni"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TUkSzamlaForm: edMennyiseg"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TAlvallKtgForm: edDb"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TTempSzamalForm: edAr"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TTolvenkData: gridTagok: \"V.x.\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TTolvenkAjanlatForm: gridTagok: \"V.x.\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TfrmNAVItem: gridCikkek: \"Hosszúság\""), QStringLiteral("a size in millimetres, not an amount")},
    {QStringLiteral("TUjBemondForm: edErtek"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
    {QStringLiteral("TTolvenkJutalekForm: edCegesValtozo"), QStringLiteral("an edit the clerk types the figure into: it shows it as typed")},
};

// The unformatted figures of a window not kept above.
QStringList UnkeptFigures(const QString& Class, const QStringList& Figures)
{
    QStringList r;
    // Makes the key of the table above from the class and the part of the message before " shows
    // ". A message such as Grid: "Y" shows "1000.5" in TCheckJovoForm becomes TCheckJovoForm:
    // Grid: "Y". The wording in UnformattedFigures is thus part of the key: if it changes, the
    // kept figures are reported again.
    for (const QString& f : Figures)
        if (!CPlainFigures.contains(Class + QStringLiteral(": ") + f.section(QStringLiteral(" shows "), 0, 0)))
            r << f;
    return r;
}

// The innermost named layouts and widgets wider than the room: where a
// window's width goes.
QString TooWide(QWidget* window, int room)
{
    QList<std::pair<int, QString>> wide;
    // Looks at the named layouts whose least width is over the room, leaving out those of hidden
    // parents, which take no room on the screen. A layout without a name could not be found in the
    // form by the reader of the message.
    for (QLayout* l : window->findChildren<QLayout*>())
        if (const int w = l->minimumSize().width(); w > room && !l->objectName().isEmpty()
            && (!l->parentWidget() || l->parentWidget()->isVisibleTo(window) || l->parentWidget() == window))
            wide << std::pair{w, l->objectName()};
    // Sorted from the narrowest up, and the first four are named. A container is at least as wide
    // as what it holds, so the narrowest ones that are still too wide lie nearest to the cause.
    std::sort(wide.begin(), wide.end());
    QStringList r;
    for (qsizetype i = 0; i < wide.size() && i < 4; ++i)
        r << QStringLiteral("%1 %2").arg(wide[i].second).arg(wide[i].first);
    return r.join(QStringLiteral(", "));
}

// The faults of a daily window on a 1366x768 screen: content that needs
// sideways scrolling, a grid that shows no whole row. A maximized window is
// measured restored to that size.
QStringList DailyFaults(QWidget* w)
{
    // Changes the window for good: it is restored and resized to 1366x768 less its frame, and the
    // messages are handled so that the layout takes effect before anything is measured. That is
    // why Take calls this after its other checks.
    if (w->isMaximized()) {
        const QSize frame = w->frameGeometry().size() - w->size();
        w->setWindowState(Qt::WindowNoState);
        w->resize(CDailyScreen - frame);
        guitools::ProcessMessages();
    }
    QStringList r;
    auto* form = qobject_cast<TForm*>(w);
    // A form with a scroll area is judged by its scroll bar: a maximum above 0 means that part of
    // the content lies outside. A window without one is compared with the least size it asks for.
    // Content that is too high may scroll and is not reported here.
    if (QScrollArea* area = form ? form->ContentScrollArea() : nullptr) {
        if (area->horizontalScrollBar()->maximum() > 0)
            r << QStringLiteral("its content scrolls sideways: %1 of %2 px wide (%3)")
                     .arg(area->viewport()->width())
                     .arg(area->widget()->width())
                     .arg(TooWide(w, area->viewport()->width()));
    } else if (w->width() < w->minimumSizeHint().width()) {
        r << QStringLiteral("its content needs %1 px of %2 (%3)")
                 .arg(w->minimumSizeHint().width())
                 .arg(w->width())
                 .arg(TooWide(w, w->width()));
    }
    // A grid that has been squeezed until not one full row fits is useless even if the window
    // itself fits. The message gives the height of the viewport and of a row, to show how much is
    // missing.
    for (QAbstractItemView* v : ShownGrids(w))
        if (WholeRows(v) < 1)
            r << QStringLiteral("%1 shows no whole row (%2 of %3 px)")
                     .arg(GridName(v))
                     .arg(v->viewport()->height())
                     .arg(RowHeight(v));
    return r;
}

// What was found out about one window, kept as values. The window is freed or closed before the
// expectations are checked, so nothing here may point to it.
struct TSeen {
    QString Class, Caption;
    QImage Image;
    QSize Size;
    bool Maximized = false, Scrolls = false;
    QStringList Clipped, Booleans, Keys, Buttons, Daily, Own, Cut, Figures;
    QString Wide;

    // Called while the window is on the screen, once for each test. The order of the steps counts:
    // the picture and the sizes come first, then the checks that just look, then the ones that
    // move the focus, and the resizing one at the end.
    void Take(QWidget* w, const TGalleryWindow& line)
    {
        auto* form = qobject_cast<TForm*>(w);
        QScrollArea* area = form ? form->ContentScrollArea() : nullptr;
        Scrolls = area;
        Class = QString::fromLatin1(w->metaObject()->className());
        Caption = w->windowTitle();
        // Taken before the key check presses Tab through the window and before the daily check
        // resizes it, so that the picture shows the window as it opened.
        Image = w->grab().toImage();
        // a maximized window takes any screen, and scrolled content any
        // window: what must fit is the content
        Maximized = w->isMaximized();
        const QSize frame = w->frameGeometry().size() - w->size();
        // The room needed is the least size of the content and whatever the window has around its
        // viewport. With content of 1300x900, a window of 1000x700 and a viewport of 980x650 that
        // is 1320x950.
        if (area)
            Size = area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize())
                 + (w->frameGeometry().size() - area->viewport()->size());
        else if (Maximized)
            Size = (w->layout() ? w->layout()->totalMinimumSize() : w->minimumSizeHint()) + frame;
        else
            Size = w->frameGeometry().size();
        // Worked out for every window, fitting or not, and used in the message when the size check
        // fails. The room is that of the screen the line is measured against, less the frame.
        Wide = TooWide(w, (line.Daily ? CDailyScreen : CScreen).width() - frame.width());
        Clipped = ClippedCaptions(w);
        Clipped.removeDuplicates();
        Booleans = BooleanTexts(w);
        Booleans.removeDuplicates();
        Buttons = CutButtons(w);
        // The line's own check is optional. It runs before the key check, so it finds the window
        // with the focus and contents that its maker gave it.
        if (line.Check)
            Own = line.Check(w);
        // Sends real Tab keys, which can move the focus, leave fields and change controls. The
        // checks that follow see the window in the state after that walk.
        Keys = KeyFaults(w);
        Figures = UnformattedFigures(w);
        Figures.removeDuplicates();
        // Cut texts and the small screen are judged for the windows marked as daily; for the
        // others these two lists stay empty and their expectations pass.
        if (line.Daily) {
            Cut = CutTexts(w);
            Cut.removeDuplicates();
            Daily = DailyFaults(w);
        }
    }
};

// Opens one window of the list, lets TSeen look at it, releases it and then compares. Apart from
// the null picture the findings are checked with EXPECT, so one run reports every fault of a
// window and the PNG is saved even when some checks fail.
TEST_P(Gallery, OpensWithItsCaptionAndIsSaved)
{
    const TGalleryWindow& w = GetParam();
    TSeen seen;
    {
        // A window that asks anything while it opens fails here.
        TDialogScript script;
        // A line that makes its window gets it shown without a modal loop, so the steps run
        // straight through. A line with a routine is blocked inside Show until its dialog closes,
        // and the looking has to be done by the script in between.
        if (w.Make) {
            QWidget* window = w.Make();
            window->show();
            guitools::ProcessMessages();
            seen.Take(window, w);
            window->hide();
            // Forms go through their own deleter, while frames and other plain widgets, which the
            // gallery shows on their own, are simply deleted. Either way the window is gone before
            // the next test begins.
            if (auto* form = qobject_cast<TForm*>(window))
                TFormDeleter()(form);
            else
                delete window;
        } else {
            // A message box is expected by an empty text and closed by its close box; Inspect gets
            // hold of the open dialog before that. A form is expected by its class, so another
            // window that opens in its place does not pass for it.
            if (w.Message)
                script.Expect(QString(), TDialogScript::CloseBox).Inspect([&](const TDialogRequest& r) {
                    seen.Take(r.Dialog, w);
                });
            else
                script.ExpectForm(w.Class, [&](TForm* f) {
                    // The line's action works on the open window, and its messages are handled
                    // before the look, so that the picture contains its effect.
                    if (w.Fill)
                        w.Fill(f);
                    guitools::ProcessMessages();
                    seen.Take(f, w);
                    // Answers with Cancel, so the routine that opened the window goes its way for
                    // a cancelled dialog and does not save what is in it.
                    return mrCancel;
                });
            // Comes after the expectation has been set: the call blocks until the dialog has been
            // answered, and a dialog opening before it was expected would find no answer.
            w.Show();
        }
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The class comes from the meta-object with its namespace, and it is compared with the full
    // name in the line, not with the short one. A window class without Q_OBJECT would report the
    // name of its base and fail here.
    EXPECT_EQ(seen.Class, w.Class);
    // "%T" in a caption stands for the time the window was filled
    QStringList parts = w.Caption.split(QStringLiteral("%T"));
    // The caption is turned into an expression, so the fixed pieces between the marks are escaped:
    // captions have dots and brackets. "Állapot %T" then matches "Állapot 08:15:30". The anchored
    // pattern asks for the whole caption; without a mark this is a plain comparison.
    for (QString& p : parts)
        p = QRegularExpression::escape(p);
    const QString caption = parts.join(QStringLiteral(R"(\d\d:\d\d:\d\d)"));
    EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(caption)).match(seen.Caption).hasMatch())
        << "caption \"" << seen.Caption.toStdString() << "\", expected \"" << w.Caption.toStdString() << "\"";
    // The picture is needed by the steps that follow, so a missing one ends the test here. It is
    // null when the window was never looked at, for example because the routine opened nothing.
    ASSERT_FALSE(seen.Image.isNull());
    EXPECT_GT(Colours(seen.Image), 1) << "the window paints nothing";
    EXPECT_TRUE(seen.Image.save(QStringLiteral(TVX_GALLERY_DIR "/%1.png").arg(PictureName(w))));
    std::printf("%s: %dx%d%s%s\n", qPrintable(PictureName(w)), seen.Size.width(), seen.Size.height(),
                seen.Maximized ? " maximized" : "", seen.Scrolls ? ", its content scrolls" : "");
    // Daily windows are held to the smaller screen, the others to the gallery's own. For a
    // maximized or scrolling window the size is that of its content, which the message says, as
    // the window itself would fit any screen.
    const QSize limit = w.Daily ? CDailyScreen : CScreen;
    // content that scrolls may be taller than the window, never wider
    EXPECT_TRUE(seen.Size.width() <= limit.width() && (seen.Scrolls || seen.Size.height() <= limit.height()))
        << (seen.Maximized || seen.Scrolls ? "its content needs " : "opens at ") << seen.Size.width() << "x"
        << seen.Size.height() << ", larger than " << limit.width() << "x" << limit.height() << " ("
        << seen.Wide.toStdString() << ")";
    EXPECT_TRUE(seen.Daily.isEmpty()) << "at " << CDailyScreen.width() << "x" << CDailyScreen.height() << ": "
                                      << seen.Daily.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Own.isEmpty()) << seen.Own.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Cut.isEmpty()) << "cut texts: " << seen.Cut.join(QStringLiteral("; ")).toStdString();
    // The figures listed with a reason are taken out here and not while collecting, because the
    // class is part of their key.
    const QStringList figures = UnkeptFigures(seen.Class, seen.Figures);
    EXPECT_TRUE(figures.isEmpty()) << "unformatted figures: " << figures.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Clipped.isEmpty()) << "clipped captions: " << seen.Clipped.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Booleans.isEmpty()) << seen.Booleans.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Keys.isEmpty()) << "keys: " << seen.Keys.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(seen.Buttons.isEmpty()) << "cut button captions: " << seen.Buttons.join(QStringLiteral("; ")).toStdString();
}

// GoogleTest calls Windows() while it registers the tests, before any suite is set up, so building
// the list must need neither the database nor a widget. The picture's name labels the test, which
// allows one window to be run with a filter; it has to be unique in the list.
INSTANTIATE_TEST_SUITE_P(Windows, Gallery, ::testing::ValuesIn(Windows()),
                         [](const ::testing::TestParamInfo<TGalleryWindow>& info) {
                             return PictureName(info.param).toStdString();
                         });

// The invoice editor's picture shows it as a clerk sees it, with the own
// bank accounts' and the line templates' buttons.
class GalleryInvoiceEditor : public Gallery {};

// Goes through the list for the invoice editor and opens it with the list's own maker, so the
// hooks are set just as for the picture. It is a plain test of a suite derived from the
// parameterized one and takes no parameter. If the line is gone from the list, the loop ends and
// the failure after it says so.
TEST_F(GalleryInvoiceEditor, ThePictureHasTheBankAndTemplateButtons)
{
    for (const TGalleryWindow& w : Windows()) {
        if (w.Class != QLatin1String("TUjSzamlaForm"))
            continue;
        TDialogScript script;
        // The maker gives back a plain widget; the cast is needed to reach the two buttons, and a
        // null result means that the line makes a window of another class.
        auto* f = qobject_cast<TUjSzamlaForm*>(w.Make());
        ASSERT_NE(f, nullptr);
        f->show();
        guitools::ProcessMessages();
        EXPECT_TRUE(f->SpeedButton2->isVisible());
        EXPECT_TRUE(f->btnSablonok->isVisible());
        f->hide();
        TFormDeleter()(f);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        return;
    }
    ADD_FAILURE() << "the gallery has no invoice editor";
}

// The number fields of the calculation editor, the part editors and the
// job-bag editor: a letter typed into each (real key events) is refused or
// shown in the error box by the field's edit, and the window goes on.
// Exceptions that reach the event loop are recorded with their sender: any
// sender other than an edit is an exception that escaped a handler.
const QSet<QString> CNumberFieldWindows{
    QStringLiteral("TTaskaForm"),      QStringLiteral("TIvesTagForm"),   QStringLiteral("TTekercsesTagForm"),
    QStringLiteral("TFlexoTagForm"),   QStringLiteral("TDFlexoTagForm"), QStringLiteral("TTablaTagForm"),
    QStringLiteral("TPTagForm"),       QStringLiteral("TDigitTagForm"),  QStringLiteral("TScreenTagForm"),
    QStringLiteral("TSzitaTagForm"),   QStringLiteral("TNFTagForm"),     QStringLiteral("TOntesTagForm"),
    QStringLiteral("TMunkaForm"),      QStringLiteral("TBorTagForm"),    QStringLiteral("TDobozTagForm"),
    QStringLiteral("THabTagForm"),     QStringLiteral("TInfoTagForm"),   QStringLiteral("TkartonTagForm"),
    QStringLiteral("TIvesitestagTagForm"), QStringLiteral("TPufiTagForm"), QStringLiteral("TLTekercstagForm"),
    QStringLiteral("TLDBTekercstagForm")};

// The costing header with a maker of its own, followed by the lines of the gallery whose class is
// in the set above. Lines that show their window through a routine are left out, as the test needs
// the window in its hands to type into it.
std::vector<TGalleryWindow> NumberFieldWindows()
{
    // the costing header ("Kalkuláció") on the gallery's calculation (its
    // dialog is modal on a calculation the caller gives; here it is bound to it)
    std::vector<TGalleryWindow> l{GALLERY_MADE(TKalkForm, "Kalkuláció", [] {
        auto* f = CreateForm<TKalkForm>(nullptr);
        TTervixQuery* munka = CreateTervixQuery(f, QStringLiteral("select * from munka where kod = 801"), true,
                                                QStringLiteral("kod"));
        // Names the table to write to, as the header is tested on a record that can be edited.
        // With a read-only query the edits would refuse the letter for another reason than the one
        // being tested.
        munka->SetUpdatingTable(QStringLiteral("munka"));
        munka->Open();
        f->MunkaSource->SetDataSet(munka);
        return static_cast<QWidget*>(f);
    })};
    for (const TGalleryWindow& w : Windows())
        if (w.Make && CNumberFieldWindows.contains(Name(w.Class)))
            l.push_back(w);
    return l;
}

// The bound edits of numeric fields that the user can type into.
QList<QPointer<TcxCustomEdit>> NumberEdits(QWidget* window)
{
    // Guarded pointers, because typing and leaving a field can make the window rebuild its
    // controls. The caller checks each one before using it.
    QList<QPointer<TcxCustomEdit>> l;
    for (TcxCustomEdit* e : window->findChildren<TcxCustomEdit*>()) {
        const TField* f = e->DataBinding()->Field();
        // a lookup's letters search its list: it is a picker, not a number field
        if (f && IsNumericType(f->DataType()) && e->isVisible() && e->isEnabled() && !e->ReadOnly()
            && !qobject_cast<TcxLookupComboBox*>(e) && e->InnerControl())
            l << e;
    }
    return l;
}

// Runs the editors on a database of its own, set up like the gallery's. It has its own
// instantiation with a shorter list, and each of its tests types into one window's fields.
class NumberFields : public Gallery {
public:
    // The costing data module of the gallery's suite belongs to that suite's
    // database: this suite makes its own.
    static void SetUpTestSuite()
    {
        // The module is dropped after the new database is ready and before the first editor opens,
        // so the next use makes it on the new connection. Deleting a null pointer is allowed, so
        // it does not matter whether the other suite has run.
        Gallery::SetUpTestSuite();
        delete GyekData;
        GyekData = nullptr;
    }
};

// For every number field of the window: take the focus, type a letter, leave, and compare. A
// refused letter leaves the field as it was; an accepted one that cannot be converted must have
// been reported. Errors are collected by a handler and judged at the end, when the window is gone.
TEST_P(NumberFields, ALetterTypedIsRefusedOrShownAndTheWindowGoesOn)
{
    const TGalleryWindow& w = GetParam();
    struct TReport {
        QString Sender, Text;
        bool FromAnEdit;
    };
    QList<TReport> reports;
    // Replaces the program's error box for the time of the test, so an error is recorded and does
    // not stop the run with a dialog. The handler writes to the local list by reference, and the
    // former handler is put back before that list goes away.
    const guiapplication::TExceptionHandler previous =
        guiapplication::SetExceptionHandler([&](QObject* Sender, const std::exception& E) {
            reports << TReport{Sender ? QString::fromLatin1(Sender->metaObject()->className()) + u' ' + Sender->objectName()
                                      : QString(),
                               ExceptionMessage(E), qobject_cast<TcxCustomEdit*>(Sender) != nullptr};
        });
    QStringList tried;
    {
        // a window that asks anything on the way fails here
        TDialogScript script;
        // Guarded, since a handler set off by the typing could close and delete the window. The
        // test asks for it again after each round of typing.
        QPointer<QWidget> window = w.Make();
        window->show();
        window->activateWindow();
        // The focus and the typed keys need an active window; before that the field would not get
        // the focus events by which it checks its text.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The pages are walked several times over, and an edit outside the tabs is visible on each
        // of them. The set makes sure that each edit is tried once.
        QSet<TcxCustomEdit*> seen;
        // Types into the fields that can be seen at this moment. It is called again after each
        // change of page, because fields on hidden pages are left out by NumberEdits. An ASSERT in
        // here leaves this lambda and not the test, so the window is checked once more after the
        // walks.
        const auto typeIntoTheVisible = [&] {
            for (const QPointer<TcxCustomEdit>& e : NumberEdits(window)) {
                if (!e || !e->isVisible() || seen.contains(e))
                    continue;
                seen.insert(e);
                TField* f = e->DataBinding()->Field();
                if (!f)
                    continue;
                const QString name = e->objectName() + u'(' + f->FieldName() + u')';
                SCOPED_TRACE(name.toStdString());
                tried << name;
                // The value and the number of reports are noted before the typing, so that the
                // change and the report can both be tied to this field.
                const QVariant before = f->AsVariant();
                const qsizetype shown = reports.size();
                QWidget* inner = e->InnerControl();
                inner->setFocus();
                QTest::keyClicks(inner, QStringLiteral("K"));
                // Leaving the field is what makes the edit convert its text and write it to the
                // record. Without it the letter would still stand in the edit and the field would
                // be compared too early.
                inner->clearFocus();
                ASSERT_TRUE(window) << "the window closed";
                if (!e)
                    continue;
                // The field is asked for again, as the edit may have been bound anew or its data
                // set reopened on leaving. A field that is gone counts as changed, and then a
                // report is expected.
                TField* now = e->DataBinding()->Field();
                // The value and the null state are both compared: an empty field that has become 0
                // is a change, even where the two values would be taken for equal.
                const bool unchanged = now && now->AsVariant() == before && now->IsNull() == before.isNull();
                // Passes if nothing has changed or if an error was shown since the typing began.
                // What fails is the silent case: the letter has altered the stored number and the
                // user was told nothing.
                EXPECT_TRUE(unchanged || reports.size() > shown)
                    << "the letter changed the field and nothing was shown";
            }
        };
        typeIntoTheVisible();
        // the job-bag editor: every page of its page tree
        if (auto* taska = qobject_cast<TTaskaForm*>(window.data()))
            for (QTreeWidgetItemIterator it(taska->TaskaMenu); *it && window; ++it) {
                // Choosing an item turns the job-bag editor to that page and can create its
                // controls, so the fields are looked for again each time. The loop also stops if
                // the window is gone.
                taska->TaskaMenu->setCurrentItem(*it);
                typeIntoTheVisible();
            }
        // every page of the window's tabs
        for (QTabWidget* t : window ? window->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
            const QPointer<QTabWidget> tabs(t);
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                // The number of pages is asked for in each round, and the tab control is guarded,
                // because turning a page may load data and rebuild the tabs. Tabs inside a tab
                // page are in the list too and get their turn.
                tabs->setCurrentIndex(i);
                typeIntoTheVisible();
            }
        }
        ASSERT_TRUE(window) << "the window closed";
        window->hide();
        if (auto* form = qobject_cast<TForm*>(window.data()))
            TFormDeleter()(form);
        else
            delete window;
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    guiapplication::SetExceptionHandler(previous);
    // A window without any number field would pass without having been tested, for example when
    // its fixture row is missing and its edits are disabled. So at least one field must have been
    // tried.
    EXPECT_FALSE(tried.isEmpty()) << "no number field found";
    // An error shown by the edit itself is the expected answer to a letter. One with another
    // sender, or with none, came out of some other handler and is reported with its text.
    for (const TReport& r : reports)
        EXPECT_TRUE(r.FromAnEdit) << "escaped from " << r.Sender.toStdString() << ": " << r.Text.toStdString();
    std::printf("%s: %d number fields: %s\n", qPrintable(Name(w.Class)), int(tried.size()),
                qPrintable(tried.join(QStringLiteral(", "))));
}

// Labelled by the short class name and not by the picture's, so each class may be in this list
// once. The costing header is added by hand and is therefore not in the set of classes taken from
// the gallery.
INSTANTIATE_TEST_SUITE_P(Editors, NumberFields, ::testing::ValuesIn(NumberFieldWindows()),
                         [](const ::testing::TestParamInfo<TGalleryWindow>& info) {
                             return Name(info.param.Class).toStdString();
                         });

// The source folders: every top-level folder of the tree but those of the
// tests, benchmarks, builds, schema, scripts, documents and CMake modules.
QStringList SourceFolders()
{
    // A list of what is left out and not of what is read: a new source folder is covered by the
    // coverage test without a change here. Build folders are known by the beginning of their name,
    // and hidden folders are not listed by QDir unless asked for.
    static const QSet<QString> others{QStringLiteral("tests"),   QStringLiteral("bench"), QStringLiteral("schema"),
                                      QStringLiteral("scripts"), QStringLiteral("docs"),  QStringLiteral("cmake")};
    QStringList r;
    for (const QString& d : QDir(tvxtest::SourceDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!others.contains(d) && !d.startsWith(QLatin1String("build")))
            r << d;
    return r;
}

// The window classes of the sources: classes derived, directly or through
// other classes, from the form base or from QDialog.
QSet<QString> WindowClassesOfTheSources()
{
    // Reads declarations from the text, with the class name and its first public base, for example
    // "class TMasolForm : public TForm", also with final and over a line break. A forward
    // declaration has no colon and base, so it does not match.
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"));
    QHash<QString, QString> base;
    const QString root = tvxtest::SourceDir();
    for (const QString& folder : SourceFolders()) {
        QDirIterator it(root + QLatin1Char('/') + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that cannot be opened is passed over; the counts and folder checks in the
            // test below are there to notice if little or nothing was read.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = declaration.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                // Kept by the class's name alone, without a namespace, and a second class of the
                // same name replaces the first. The whole tree is read before any chain is
                // followed, because a base may stand in a file that comes later.
                base.insert(match.captured(1), match.captured(2));
            }
        }
    }
    QSet<QString> windows;
    for (auto i = base.cbegin(); i != base.cend(); ++i) {
        QString c = i.value();
        // Follows the chain of bases upwards until it meets one of the two roots, or a name that
        // is not in the table, for which value() gives an empty string and ends the loop. The
        // limit of 20 steps keeps two names that lead to each other from looping for ever.
        for (int depth = 0; depth < 20 && !c.isEmpty(); ++depth) {
            // The job-bag sheets are report forms: no window of their own.
            if (c == QLatin1String("TTervixTaskaBaseForm"))
                break;
            if (c == QLatin1String("TForm") || c == QLatin1String("QDialog")) {
                windows.insert(i.key());
                break;
            }
            // One step up. With TMyForm derived from TMyBase and that from TForm, the first round
            // looks at TMyBase and the second at TForm, where TMyForm is taken into the set.
            c = base.value(c);
        }
    }
    return windows;
}

// Compares the two lists in both directions: each window class found in the sources has to be in
// the gallery or in one of the exception sets, and each class of the gallery has to be found in
// the sources or be a known frame. The second part finds lines whose class has been removed or
// renamed.
TEST(GalleryCoverage, EveryWindowClassOfTheSourcesIsInTheGallery)
{
    QSet<QString> inGallery;
    for (const TGalleryWindow& w : Windows())
        inGallery.insert(Name(w.Class));
    const QStringList folders = SourceFolders();
    // A wrong source directory would give no classes, and then nothing would be missing. Four
    // folders that must be among those read, and the lower limit of 50 classes below, keep the
    // test from passing on an empty or partial reading.
    for (const char* f : {"platform", "jobbag", "stock", "invoicing"})
        EXPECT_TRUE(folders.contains(QLatin1String(f))) << f << " is read";
    const QSet<QString> windows = WindowClassesOfTheSources();
    ASSERT_GT(windows.size(), 50);
    QStringList missing;
    for (const QString& c : windows)
        if (!inGallery.contains(c) && !CBaseClasses.contains(c) && !CReportForms.contains(c))
            missing << c;
    // The set has no fixed order, so the names are sorted to give the same message in each run.
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "not in the gallery: " << missing.join(QStringLiteral(", ")).toStdString();
    // The frames are allowed separately because they do not derive from a form or a dialog and so
    // are not found by the reading of the sources.
    for (const QString& c : inGallery)
        EXPECT_TRUE(windows.contains(c) || CFrames.contains(c))
            << c.toStdString() << " is no window class of the sources";
}

}  // namespace
