#pragma once
// The run-time editor of a user-defined form: one control per active field
// of the form type, each wrapped in a TIMBUR_Control that shows, reads,
// checks, loads and saves its value; the items are placed in the host's
// layout control and the layout stored with the type is restored.

#include "customfields/forms/dmmburlap.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editorfactory.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QMenu;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TTervixQuery;

// The visual controls, one class per field kind.
class TMBUR_TVEdit : public TTVEE_Edit {
    Q_OBJECT
public:
    using TTVEE_Edit::TTVEE_Edit;
};

// An address: Ctrl + Enter or Ctrl + left mouse button opens it.
class TMBUR_TVURL : public TcxTextEdit {
    Q_OBJECT
public:
    explicit TMBUR_TVURL(QWidget* parent = nullptr);
    // Asks, then opens the trimmed text (an empty one without the question).
    void Megnyitas();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TMBUR_TVFix_URL : public TMBUR_TVURL {
    Q_OBJECT
public:
    using TMBUR_TVURL::TMBUR_TVURL;
};

class TMBUR_TVMemo : public TTVEE_Memo {
    Q_OBJECT
public:
    using TTVEE_Memo::TTVEE_Memo;
};

class TMBUR_TVInt : public TTVEE_Int {
    Q_OBJECT
public:
    using TTVEE_Int::TTVEE_Int;
};

class TMBUR_TVDateEdit : public TcxDateEdit {
    Q_OBJECT
public:
    using TcxDateEdit::TcxDateEdit;
};

class TMBUR_TVTimeEdit : public TcxTimeEdit {
    Q_OBJECT
public:
    using TcxTimeEdit::TcxTimeEdit;
};

class TMBUR_TVCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TMBUR_TVCheckBox(QWidget* parent = nullptr);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

private:
    bool FReadOnly = false;
};

class TMBUR_TVComboBox : public TTVEE_ComboBox {
    Q_OBJECT
public:
    using TTVEE_ComboBox::TTVEE_ComboBox;
};

// A double click opens the picture viewer.
class TMBUR_TVFix_Kep : public TcxImage {
    Q_OBJECT
public:
    explicit TMBUR_TVFix_Kep(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TMBUR_TVFix_Szoveg : public TcxTextEdit {
    Q_OBJECT
public:
    using TcxTextEdit::TcxTextEdit;
};

class TMBUR_Editor;

// A field row of the type as read at the build.
struct TMBUR_MezoSor {
    QString Valaszthato;
    QString FixUrl;
    QVariant ModDate;
};

// The editing controls of the form fields, one factory per kind: beyond
// making the control and moving its value, a factory gives a new control the
// field's fixed content or caption and switches it to read-only.
class TMBUR_SzerkesztoGyar : public TEditorFactory {
public:
    using TEditorFactory::TEditorFactory;
    virtual void Beallitas(QWidget* aCtrl, const TMBURMezoLeiro& aLeiro, const TMBUR_MezoSor& aSor) const;
    virtual void SetCsakOlvashato(QWidget* aCtrl, bool aCsakOlvashato) const;
    // A picture: its caption shows only while the form is designed.
    virtual bool Kep() const { return false; }
};

// The editing controls of the form fields by kind.
const TEditorFactoryRegistry& MBUrlapSzerkesztok();
// The factory of a kind; null for a kind without one.
const TMBUR_SzerkesztoGyar* MBUrlapSzerkeszto(const QString& aTipus);

class TIMBUR_Control : public QObject {
    Q_OBJECT
public:
    explicit TIMBUR_Control(QObject* aOwner = nullptr);
    ~TIMBUR_Control() override;

    void Init(TMBUR_Editor* aEditor, TLayoutGroup* aMainGroup, QWidget* aCtrl, const TMBURMezoLeiro& aLeiro,
              bool aCsakOlvashato);
    void Load_From_DB(int aUrlap_Kod);
    bool Save_To_DB();
    bool IsValueOK();
    void RefreshValues_From_DB(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek);
    TLayoutItem* GetLayoutItem() const { return FLayoutItem; }
    TLayoutItem* LayoutItem() const { return FLayoutItem; }
    TMBURMezoLeiro MezoRec() const { return FSeged->Leiro(); }
    bool CsakOlvashato() const { return FCsakOlvashato; }
    void SetCsakOlvashato(bool value);
    void GetValue_From_Control(TMBUR_DB_Muvelet_Seged_Ertek& oErtek) const;
    void SetValue_To_Control(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek);
    void RefreshLayoutItem();
    void LayoutItemCaptionClick();
    QWidget* AssocCtrl() const { return FAssocCtrl; }
    // The factory of the control's kind (null before Init).
    const TMBUR_SzerkesztoGyar* Factory() const { return FGyar; }
    QString Caption() const { return FCaption; }
    bool SaveThis() const { return FSaveThis; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FSaveThis = false;
    QPointer<TMBUR_Editor> FEditor;
    QPointer<TLayoutGroup> FMainGroup;
    int FUrlap_Kod = -1;
    TMBUR_DB_Muvelet_Seged* FSeged;
    TMBUR_DB_Muvelet_Seged_Ertek FErtek;
    QPointer<QWidget> FAssocCtrl;
    const TMBUR_SzerkesztoGyar* FGyar = nullptr;
    QPointer<TLayoutItem> FLayoutItem;
    QString FCaption;
    bool FCsakOlvashato = false;
};

class TMBUR_Editor : public QObject {
    Q_OBJECT
public:
    explicit TMBUR_Editor(QObject* aOwner = nullptr);
    ~TMBUR_Editor() override;

    void Init(TLayoutGroup* aMainGroup);
    bool CsakOlvashato() const { return FCsakOlvashato; }
    void SetCsakOlvashato(bool value) { FCsakOlvashato = value; }
    bool NagyMeretu() const { return FNagyMeretu; }

    void Build_Editor(int aUrlap_Kod, int aUrlapTipus_Kod, TLayoutControl* aMainLayoutControl, QMenu* aMenu,
                      bool& vVanUjMezo, bool aTervezesre);
    void Load_Data(int aUrlap_Kod);
    bool Save_Data();
    bool Uj_Mezok_Hozzaadasa();
    void A_KepCimek_Be_Es_Kikapcsolasa(bool aBe);
    void ClearControls();
    static void ReloadComboItems(QStringList& SL, QList<int>& Kodok, const TMBURMezoLeiro& aMezoLeiro,
                                 bool Ordered);
    void Hintek_Korrekcioja() {}
    void _Uncheck_All() {}

    const std::vector<TIMBUR_Control*>& Controls() const { return FControls; }
    TIMBUR_Control* ControlOf(quint32 aMezoKod) const;
    int UrlapTipus_Kod() const { return FUrlapTipus_Kod; }
    int Urlap_Kod() const { return FUrlap_Kod; }
    TLayoutGroup* MainGroup() const { return FMainGroup; }
    TLayoutControl* LayoutControl() const { return FLayoutControl; }

    // The field rows of the type as read at the build.
    using TMezoSor = TMBUR_MezoSor;
    TMezoSor MezoSor(quint32 aMezoKod) const { return FMezoDS.value(aMezoKod); }
    void SetValaszthato(quint32 aMezoKod, const QString& aText) { FMezoDS[aMezoKod].Valaszthato = aText; }

    TTervixQuery* AdatQuery() const { return FAdatQuery; }
    TTervixQuery* UpdateQuery() const { return FUpdateQuery; }
    TTervixQuery* LookupQuery1() const { return FLookupQuery1; }
    TTervixQuery* LookupQuery2() const { return FLookupQuery2; }

private:
    QWidget* ControlLetrehozasa(const TMBURMezoLeiro& aLeiro);
    static QString EgyediNev(const TMBURMezoLeiro& aLeiro, QSet<QString>& aFoglalt);
    int FUrlapTipus_Kod = -1;
    int FUrlap_Kod = -1;
    TTervixQuery* FAdatQuery;
    TTervixQuery* FUpdateQuery;
    TTervixQuery* FLookupQuery1;
    TTervixQuery* FLookupQuery2;
    TTervixQuery* FTipusQuery;
    QHash<quint32, TMezoSor> FMezoDS;
    bool FNagyMeretu = false;
    std::vector<TIMBUR_Control*> FControls;
    QPointer<TLayoutGroup> FMainGroup;
    QPointer<TLayoutControl> FLayoutControl;
    bool FCsakOlvashato = false;
};
