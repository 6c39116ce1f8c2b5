/*
 * Edits the letter templates of one group at a time, with a list beside a form of text fields and
 * an HTML editor. The list and the text fields are filled by hand from the dataset: MezokBe copies
 * the current record into the fields and Mentes writes changed fields back. Mentes therefore has
 * to run before the cursor moves, the query is reopened or the form closes, or typed text would be
 * lost or land in another record. FToltes is raised while the code refills the group box or the
 * list, which keeps their change signals from acting on half-filled widgets.
 */
#include "communication/letters/sablonleveltorzs.h"

#include "communication/letters/dmsablonlevel.h"

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/framedbhtmleditor.h"
#include "ui/htmleditor.h"
#include "ui/mtetel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include "hooks/kalkszerkesztohooks.h"

TSablonLevelTorzsForm::TSablonLevelTorzsForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("SablonLevelTorzsForm"));
    SetCaption(QStringLiteral("Sablon levelek"));
    resize(980, 640);
    // The query stays closed here; CbCsoportPropertiesChange opens it once a group is known.
    sablonlevel = CreateTervixQuery(this, QStringLiteral("select * from sablonlevel where csoport = :csoport order by nev, kod"),
                                    true, QStringLiteral("kod"), QStringLiteral("sablonlevel_kod_seq"));
    dsSablonlevel = new TDataSource(this);
    dsSablonlevel->SetDataSet(sablonlevel);

    auto* root = new QHBoxLayout(this);
    auto* bal = new QVBoxLayout;
    auto* csoportSor = new QHBoxLayout;
    CbCsoport = new QComboBox(this);
    cxButton2 = new TButton(QStringLiteral("..."), this);
    csoportSor->addWidget(CbCsoport, 1);
    csoportSor->addWidget(cxButton2);
    bal->addLayout(csoportSor);
    cxGrid1 = new QListWidget(this);
    bal->addWidget(cxGrid1, 1);
    btnUjsablon = new TButton(QStringLiteral("Új sablon"), this);
    btnTorles = new TButton(QStringLiteral("Törlés"), this);
    btnElonezet = new TButton(QStringLiteral("Előnézet"), this);
    cxButton4 = new TButton(QStringLiteral("Bezárás"), this);
    for (TButton* b : {btnUjsablon, btnTorles, btnElonezet, cxButton4})
        bal->addWidget(b);
    root->addLayout(bal, 1);

    lcAdatok = new QWidget(this);
    auto* adatok = new QVBoxLayout(lcAdatok);
    auto* form = new QFormLayout;
    cxDBTextEdit1 = new QLineEdit(lcAdatok);
    cxDBTextEdit1->setMaxLength(50);
    cxDBTextEdit2 = new QLineEdit(lcAdatok);
    cxDBTextEdit3 = new QLineEdit(lcAdatok);
    cxDBTextEdit3->setMaxLength(100);
    form->addRow(QStringLiteral("Megnevezés"), cxDBTextEdit1);
    form->addRow(QStringLiteral("Dátum formátum:"), cxDBTextEdit2);
    form->addRow(QStringLiteral("Tárgy:"), cxDBTextEdit3);
    adatok->addLayout(form);
    DBHtmlEditorFrame = new TDBHtmlEditorFrame(lcAdatok);
    adatok->addWidget(DBHtmlEditorFrame, 1);
    root->addWidget(lcAdatok, 3);

    auto* mezok = new QGroupBox(QStringLiteral("Sablon mezők"), this);
    auto* ml = new QVBoxLayout(mezok);
    lbSablonok = new QListWidget(mezok);
    ml->addWidget(lbSablonok, 1);
    cxButton1 = new TButton(QStringLiteral("Vágólapra"), mezok);
    cxButton7 = new TButton(QStringLiteral("Beszúrás"), mezok);
    ml->addWidget(cxButton1);
    ml->addWidget(cxButton7);
    root->addWidget(mezok, 1);

    // FormCreate: the placeholders of the current category.
    if (TSablonSzovegAlapObjektum* l = dmSablonLevel::AktSablonMezok())
        for (const auto& t : l->Lista())
            lbSablonok->addItem(t->Helyorzo());
    // The placeholders are read only here, at construction, so the category must be current before
    // the form is created. If there are none, the list stays empty and the copy and insert buttons
    // do nothing.
    if (lbSablonok->count() > 0)
        lbSablonok->setCurrentRow(0);

    // The flag mutes index changes made by CsoportokToltes, whose callers reload the templates
    // themselves.
    connect(CbCsoport, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!FToltes)
            CbCsoportPropertiesChange();
    });
    // List rows follow record order, so row 3 is the first record moved on by 3. Row -1 means that
    // nothing is selected, as when the list is emptied.
    connect(cxGrid1, &QListWidget::currentRowChanged, this, [this](int Sor) {
        if (FToltes || Sor < 0 || !sablonlevel->Active())
            return;
        // Saved while the cursor is still on the old template; after the move its text would be
        // written into the new one.
        Mentes();
        sablonlevel->First();
        sablonlevel->MoveBy(Sor);
        MezokBe();
    });
    connect(cxButton2, &QPushButton::clicked, this, &TSablonLevelTorzsForm::cxButton2Click);
    connect(btnUjsablon, &QPushButton::clicked, this, &TSablonLevelTorzsForm::btnUjsablonClick);
    connect(btnTorles, &QPushButton::clicked, this, &TSablonLevelTorzsForm::btnTorlesClick);
    connect(btnElonezet, &QPushButton::clicked, this, &TSablonLevelTorzsForm::btnElonezetClick);
    connect(cxButton1, &QPushButton::clicked, this, &TSablonLevelTorzsForm::cxButton1Click);
    connect(cxButton7, &QPushButton::clicked, this, &TSablonLevelTorzsForm::cxButton7Click);
    connect(cxButton4, &QPushButton::clicked, this, &TSablonLevelTorzsForm::cxButton4Click);
}

TSablonLevelTorzsForm::~TSablonLevelTorzsForm() = default;

// Refills the group box and keeps the group Kategoriak stood on. If that group is gone, or there
// was none, box and dataset both go to the first group; with no groups at all the index is -1.
void TSablonLevelTorzsForm::CsoportokToltes()
{
    TTervixQuery* k = dmSablonLevel::SablonLevelData()->Kategoriak;
    FToltes = true;
    CbCsoport->clear();
    if (k->Active()) {
        // Read before the loop, which runs the cursor to the end.
        const int akt = k->Eof() ? -1 : k->FBN(QStringLiteral("kod"))->AsInteger();
        for (k->First(); !k->Eof(); k->Next())
            CbCsoport->addItem(k->FBN(QStringLiteral("nev"))->AsString(), k->FBN(QStringLiteral("kod"))->AsInteger());
        if (akt > 0)
            k->Locate(QStringLiteral("kod"), akt);
        else
            k->First();
        // With groups 4, 7, 9 and akt 7 the index is 1. With akt 5 findData gives -1, so index 0
        // is selected and the step below moves Kategoriak to group 4.
        const int i = CbCsoport->findData(akt);
        CbCsoport->setCurrentIndex(i >= 0 || CbCsoport->count() == 0 ? i : 0);
        if (i < 0 && CbCsoport->count() > 0)
            k->Locate(QStringLiteral("kod"), CbCsoport->itemData(0));
    }
    FToltes = false;
}

void TSablonLevelTorzsForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    CsoportokToltes();
    // Called directly, because the signal of the box is muted during the refill.
    CbCsoportPropertiesChange();
}

// Switches the form to the chosen group. The order matters: Mentes still writes to the old group's
// record, and only then is the query reopened and are the widgets refreshed. An empty box gives
// group -1.
void TSablonLevelTorzsForm::CbCsoportPropertiesChange()
{
    Mentes();
    TTervixQuery* k = dmSablonLevel::SablonLevelData()->Kategoriak;
    const int csoport = CbCsoport->currentIndex() >= 0 ? CbCsoport->currentData().toInt() : -1;
    // Kategoriak moves along with the box, so that CsoportokToltes can find the same group again
    // later.
    if (csoport > 0 && k->Active())
        k->Locate(QStringLiteral("kod"), csoport);
    TervixQuery::ReopenByParam(sablonlevel, QStringLiteral("csoport"), csoport, true);
    DBHtmlEditorFrame->SetDataBinding(dsSablonlevel, QStringLiteral("memo"));
    SablonListaFrissites();
    SetMezok();
}

// Refills the list and selects the current template again by its kod, since its position may have
// changed. Reading the names moves the cursor, so it is brought back with First and MoveBy. An
// empty dataset gives row -1 and cleared fields.
void TSablonLevelTorzsForm::SablonListaFrissites()
{
    FToltes = true;
    cxGrid1->clear();
    const bool van = sablonlevel->Active() && !sablonlevel->Eof();
    const int akt = van ? sablonlevel->FBN(QStringLiteral("kod"))->AsInteger() : -1;
    int sor = van ? 0 : -1;
    for (sablonlevel->First(); !sablonlevel->Eof(); sablonlevel->Next()) {
        if (sablonlevel->FBN(QStringLiteral("kod"))->AsInteger() == akt)
            sor = cxGrid1->count();
        cxGrid1->addItem(sablonlevel->FBN(QStringLiteral("nev"))->AsString());
    }
    sablonlevel->First();
    if (sor > 0)
        sablonlevel->MoveBy(sor);
    // The signal of this selection is muted, which is why MezokBe is called explicitly below.
    cxGrid1->setCurrentRow(sor);
    FToltes = false;
    MezokBe();
}

void TSablonLevelTorzsForm::MezokBe()
{
    const bool van = sablonlevel->Active() && !sablonlevel->Eof();
    auto s = [this, van](const char* m) {
        return van ? sablonlevel->FBN(QString::fromLatin1(m))->AsString() : QString();
    };
    cxDBTextEdit1->setText(s("nev"));
    cxDBTextEdit2->setText(s("datumformatum"));
    cxDBTextEdit3->setText(s("targy"));
    DBHtmlEditorFrame->LoadFromField();
}

// The record enters edit mode at the first text field that differs, so an untouched template is
// not written. This makes it cheap to call before any step that leaves the record, even twice in a
// row. Without a current record it does nothing.
void TSablonLevelTorzsForm::Mentes()
{
    if (!sablonlevel->Active() || sablonlevel->Eof())
        return;
    auto m = [this](const char* Mezo, QLineEdit* e) {
        TField* f = sablonlevel->FBN(QString::fromLatin1(Mezo));
        if (f->AsString() == e->text())
            return;
        if (sablonlevel->State() == dsBrowse)
            sablonlevel->Edit();
        f->SetAsString(e->text());
    };
    m("nev", cxDBTextEdit1);
    m("datumformatum", cxDBTextEdit2);
    m("targy", cxDBTextEdit3);
    // This also posts an edit opened elsewhere, for instance by cxButton7Click, even if the three
    // text fields are unchanged.
    if (sablonlevel->State() == dsEdit || sablonlevel->State() == dsInsert)
        sablonlevel->Post();
}

// Editing, deleting and previewing need a template, while a new one needs only a group to belong
// to.
void TSablonLevelTorzsForm::SetMezok()
{
    const bool vanSablon = sablonlevel->Active() && sablonlevel->RecordCount() > 0;
    lcAdatok->setEnabled(vanSablon);
    btnTorles->setEnabled(vanSablon);
    btnElonezet->setEnabled(vanSablon);
    btnUjsablon->setEnabled(CbCsoport->count() > 0);
}

void TSablonLevelTorzsForm::cxButton2Click()
{
    TSablonLevelData* d = dmSablonLevel::SablonLevelData();
    if (KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc)
        KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc(d->Kategoriak, false, true, QString(),
                                                 [d] { return d->KategTorolhetoe(); });
    // The groups may have changed in the list editor, so both levels are reloaded. The second call
    // starts with Mentes, so pending template text is kept.
    CsoportokToltes();
    CbCsoportPropertiesChange();
}

void TSablonLevelTorzsForm::btnUjsablonClick()
{
    Mentes();
    const int csoport = CbCsoport->currentData().toInt();
    // The new record gets its group before the name is asked for. A refused or blank name cancels
    // the append, so no nameless template is stored.
    sablonlevel->Append();
    sablonlevel->FBN(QStringLiteral("csoport"))->SetAsInteger(csoport);
    if (MTetel::MezoErtekBevitel(dsSablonlevel, QStringLiteral("nev")) &&
        !sablonlevel->FBN(QStringLiteral("nev"))->AsString().trimmed().isEmpty()) {
        // Taken while the new record is current; after the reopen the row stands wherever the name
        // order puts it and is found by this key.
        const int kod = sablonlevel->FBN(QStringLiteral("kod"))->AsInteger();
        sablonlevel->Post();
        TervixQuery::ReopenByParam(sablonlevel, QStringLiteral("csoport"), csoport, true);
        sablonlevel->Locate(QStringLiteral("kod"), kod);
    } else {
        sablonlevel->Cancel();
    }
    SablonListaFrissites();
    SetMezok();
}

void TSablonLevelTorzsForm::btnTorlesClick()
{
    Mentes();
    TervixUtils::SorTorlesKerdessel(sablonlevel);
    SablonListaFrissites();
    SetMezok();
}

void TSablonLevelTorzsForm::btnElonezetClick()
{
    // The renderer receives the template only as a kod, so the text fields must be in the record
    // first. The preview uses the job bag in TesztTaskaSzam and an empty contact name.
    Mentes();
    if (!sablonlevel->Active() || sablonlevel->Eof())
        return;
    const QString html = dmSablonLevel::SablonLevelData()->RenderTaskaLevel(
        TesztTaskaSzam, sablonlevel->FBN(QStringLiteral("kod"))->AsInteger(), QString());
    if (!html.isEmpty())
        HtmlEditor::HTMLMegtekintes(html, QString());
}

void TSablonLevelTorzsForm::cxButton1Click()
{
    if (QListWidgetItem* i = lbSablonok->currentItem())
        QApplication::clipboard()->setText(i->text());
}

void TSablonLevelTorzsForm::cxButton7Click()
{
    QListWidgetItem* i = lbSablonok->currentItem();
    if (!i || !sablonlevel->Active() || sablonlevel->RecordCount() == 0)
        return;
    // Puts the record into edit mode before the text changes, so that the next Mentes posts it.
    if (sablonlevel->State() == dsBrowse)
        sablonlevel->Edit();
    DBHtmlEditorFrame->DBHtmlEditor()->setFocus();
    DBHtmlEditorFrame->DBHtmlEditor()->insertPlainText(i->text());
}

void TSablonLevelTorzsForm::cxButton4Click()
{
    // DoClose calls Mentes again, which then finds no difference and writes nothing.
    Mentes();
    Close();
}

void TSablonLevelTorzsForm::DoClose(TCloseAction& Action)
{
    Mentes();
    TTervixDevExForm::DoClose(Action);
}
