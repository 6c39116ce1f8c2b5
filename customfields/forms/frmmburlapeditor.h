#pragma once
// The window in which a user-defined form is filled, viewed, designed and
// printed: the run-time editor in an inner layout control, the fixed
// elements (date, time, the form's number, job-bag data, the job bag's
// parts), the stored layout of the type and the printed sheet.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

#include <QPointer>
#include <QString>

#include <vector>

class QMenu;
class QPrinter;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TMBUR_Editor;
class TTervixQuery;
class TTervixTaskaBtn;
class TDataSource;
class TcxGrid;

class Tfrm_MBUrlap_Editor : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_MBUrlap_Editor(QObject* AOwner = nullptr);
    ~Tfrm_MBUrlap_Editor() override;

    void RecreateEditor(bool aTervezesre);
    void LoadUrlap(int aUrlap_Kod);
    // Prints the sheet on the default printer, without the print dialog.
    void Nyomtatas(bool APreview);
    // Prints the sheet on the given printer: A4, 12.7 mm margins, the
    // type's name as the title in the 6.35 mm header.
    void NyomtatasPrinterre(QPrinter& aPrinter);
    void FixElemLetrehozas(int aKod, const QString& aCaption, const QString& aNev);
    void FixElemErtekBeallitas(int aKod, const QString& aText);
    void KinezetMentes();
    bool CloseQuery() override;

    // Handlers.
    void bbtn_saveClick();
    void btn_closeClick();
    void b_save_layoutClick();
    void btnNyomtatasClick();
    void btnTervezoClick();
    void b_uj_elemekClick();

    TMBUR_Editor* FEditor;
    int FUrlap_Kod = -1;
    int FUrlapTipus_Kod = -1;
    int FEnt_Kod = -1;
    int FEntitas_Tipus_Kod = 0;
    bool FTervezesre = false;
    bool FNyomtatasra = false;
    bool FVanUjMezo = false;
    bool FVanWambrel = false;

    TLayoutControl* dxLayoutControl1;
    TLayoutControl* dxlc_kontener;
    TLayoutGroup* dxlc_kontenerGroup_Root;
    TButton* bbtn_save;
    TButton* btn_close;
    TButton* b_save_layout;
    TButton* btnNyomtatas;
    TButton* btnTervezo;
    TButton* b_uj_elemek;
    TTervixTaskaBtn* TervixTaskaBtn1;
    QMenu* pm_tervezes;
    TTervixQuery* q_urlap;
    TTervixQuery* q_urlaptipus;
    TTervixQuery* q_taskainfo;
    TTervixQuery* q_Taskawambrel;
    TTervixQuery* q_tagok;
    TDataSource* ds_tagok;

    struct TFixElem {
        int kod = 0;
        QString nev;
        QPointer<QWidget> ctrl;
        QPointer<TLayoutItem> lc;
        QString caption;
    };
    std::vector<TFixElem> c_fix_elemek;
    TFixElem* FixElem(int aKod);

protected:
    void DoShow() override;
    void Activate() override;

public:
    void TaskaInfoMegnyitas();

private:
    void FixElemekLetrehozasa();
    void DatumIdoElemek();
    void UrlapEsTaskaElemek();
    bool FElsoAktivalas = true;
};

// Shows one form modally; true when closed with OK. In design mode the type
// and entity are given and the form code is -1.
bool UrlapSzerkesztoMegnyitas(int aUrlap_Kod, bool aCsakOlvashato, bool aTervezesre, int aUrlapTipus_Kod,
                              int aEntitas_Kod, bool aNyomtatasra);
// A new form of the type for the entity, removed again unless closed with OK.
bool UjUrlapEntitashoz(int aUrlapTipus_Kod, int aEntitas_Kod, bool aNyomtatasra);
// A read-only viewer for embedding.
Tfrm_MBUrlap_Editor* UrlapNezetLetrehozas(QObject* aOwner);
// Inserts a new form row of the type for the entity and returns its code.
int UjUrlapRekord(int aUrlapTipus_Kod, int aEntitas_Kod);
// Removes a form and its values.
void UrlapTorlese(int aUrlap_Kod);
