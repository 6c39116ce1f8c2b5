// The gallery lines of editions/: the Tolvenk cost-line dialog, the paper,
// grain-direction and cutting pickers (a 700 x 1000 sheet), the costing sheet of the 431 family on a calculation made in code,
// and the VQNX cutting (a 700 x 1000 step after one of 16 pages) and built-in item dialogs.

#include "tests/gallery/gallery.h"

#include "editions/pelmos/pelmoskalklap.h"
#include "editions/tolvenk/tolvenkmuvelet.h"
#include "editions/tolvenk/tolvenkpapirvalaszto.h"
#include "editions/tolvenk/tolvenkvalasztok.h"
#include "editions/vqnx/vqkarvagas.h"
#include "editions/vqnx/vqnxtagbacikk.h"
#include "editions/vqnx/vqnxtagbatag.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

QList<TGalleryWindow> EditionsWindows()
{
    return {
        GALLERY_MADE(TVQkarvagasForm, "Vágás", [] {
            auto* f = CreateForm<TVQkarvagasForm>(nullptr);
            auto* lepes = new TClientDataSet(f);
            auto* elozo = new TClientDataSet(f);
            for (const char* m : {"papirx", "papiry", "vagottx", "vagotty", "vagas", "maxoldal"})
                lepes->FieldDefs().Add(QString::fromLatin1(m), ftFloat);
            elozo->FieldDefs().Add(QStringLiteral("maxoldal"), ftFloat);
            lepes->CreateDataSet();
            elozo->CreateDataSet();
            lepes->Append();
            for (auto [m, v] : {std::pair{"papirx", 700}, std::pair{"papiry", 1000}, std::pair{"vagottx", 350},
                                std::pair{"vagotty", 500}, std::pair{"vagas", 4}, std::pair{"maxoldal", 4}})
                lepes->FieldByName(QString::fromLatin1(m))->SetAsFloat(v);
            lepes->Post();
            elozo->Append();
            elozo->FieldByName(QStringLiteral("maxoldal"))->SetAsFloat(16);
            elozo->Post();
            f->Betoltes(lepes, elozo);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TVQNXTagBaCikkForm, "Cikkszám"),
        GALLERY_WINDOW(TVQNXTagbaTagForm, "Tag"),
        GALLERY_WINDOW(TTolvenkMuveletForm, "Műveletek"),
        GALLERY_WINDOW(TSzIranyForm, "Szálirány"),
        GALLERY_WINDOW(TTetPapForm, "Papírok"),
        GALLERY_WINDOW(TTetTPapForm, "Papírok"),
        GALLERY_MADE(TinplaceVagasForm, "Vágás", [] {
            auto* f = CreateForm<TinplaceVagasForm>(nullptr);
            f->LoadVagas(700, 1000);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TPelmosKalklapForm, "Kalklap", [] {
            auto* f = CreateForm<TPelmosKalklapForm>(nullptr);
            PelmosKalklap::TMunka m;
            m.Pld = 2000;
            m.Arfolyam = 1;
            m.Fedezet = 10;
            m.ScoMuv = 5;
            m.Koteszet = 1200;
            m.FixKot = 200;
            m.Alvall = 300;
            PelmosKalklap::TTag t;
            t.Nev = QStringLiteral("Borító");
            t.Forma = 2;
            t.FixNyomas = 1000;
            t.Nyomas = 500;
            t.FixKg = 12;
            t.ValtozoKg = 40;
            t.FixKgAr = 3000;
            t.ValtozoKgAr = 10000;
            t.NyomasSzoveg = QStringLiteral("B1 8W SW - Offset");
            t.Papir = QStringLiteral("Műnyomó 150 g/m2");
            f->Feltoltes(m, {t}, {100, 150, 3});
            return static_cast<QWidget*>(f);
        }),
    };
}
