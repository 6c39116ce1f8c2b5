#pragma once
// The common steps of embedding a part editor window into a quote or job
// bag window: a fresh window owned by the program, its OK (and Cancel)
// hidden, the saved callback and the calculation bound, the cost list of
// the technology (-1: of every item), and the host's record filled. The
// window class brings Presenter(), LayoutControll, TagElmentveEvent,
// SetMunkaDataSet, TagBetoltes and MentesBtnClick (returning the save's
// outcome, whose costing messages the record's save shows).

#include "costing/engine/tagtechformkezelo.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "platform/gui/forms.h"
#include "platform/gui/guitools.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace TagSzerkeszto {

template <class TAblak>
TAblak* Beagyazas(TTagTechFormKezelo& Kezelo, int Techkod, TDataSet* Munka, std::function<void(QObject* Sender)> Mentve,
                  int KtgTechkod, const QStringList& Rejtett = {QStringLiteral("btnOK"), QStringLiteral("btnMegsem")})
{
    TWaitCursor homokora;
    auto* f = new TAblak();
    Application()->OwnForm(f);
    for (const QString& n : Rejtett)
        if (QWidget* w = f->template findChild<QWidget*>(n))
            w->setVisible(false);
    f->TagElmentveEvent = std::move(Mentve);
    f->SetMunkaDataSet(Munka);
    if (TKtgListaFrame* k = f->Presenter().KtgFrame())
        k->CreateKtgLista(KtgTechkod);
    Kezelo.Techkod = Techkod;
    Kezelo.LayoutControll = f->LayoutControll;
    Kezelo.SetLezart = [f](bool l) { f->Presenter().SetLezart(l); };
    Kezelo.tagBetoltes = [f](int t) { f->TagBetoltes(t); };
    Kezelo.dTag = f->Presenter().Tag();
    Kezelo.MentesBtnClick = [f](QObject*) { EredmenyMegjelenites(f->MentesBtnClick()); };
    return f;
}

}  // namespace TagSzerkeszto
