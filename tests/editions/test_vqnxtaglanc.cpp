// The VQNX part chains on the test server: moves, renumbering, relinking,
// new steps, cuts and deletes keep one path from the head with orders from
// 100 downwards; a failure at any statement of a move leaves the parts as
// they were.
#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtaglanc.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/oneshotstatements.h"

#include <gtest/gtest.h>

#include <random>

namespace test_vqnxtaglanc {

namespace {

using namespace VQNXTagLanc;

// Fixture for a three-step chain of job 2001. The parts share tag_masterkod 3001, which names the
// chain even after another step has become its head; tag_parent links each step to the one before
// it, and -1 marks the head.
class VqnxLanc : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // Each step's paper size is the cut size of the step before it: 3001 cuts 700 x 1000 to
        // 700 x 500, which 3002 takes in, and 3003 cuts that to 350 x 500. The inks and the cost
        // row hang on the middle step, so a copy of it can be checked for them.
        Conn()->ExecSQL(QStringLiteral(
            "delete from tag where munka = 2001; delete from munka where kod = 2001;"
            "insert into munka (kod, pld, ajanlat, taska, cim) values (2001, 1000, 0, 0, 'Lánc');"
            "insert into tag (kod, munka, techkod, tag_masterkod, tag_parent, tag_sorrend, papirx, papiry,"
            " vagottx, vagotty, szin1, szin2, gep) values"
            " (3001, 2001, 5, 3001, -1, 100, 700, 1000, 700, 500, 4, 4, 1),"
            " (3002, 2001, 5, 3001, 3001, 99, 700, 500, 700, 500, 2, 0, 2),"
            " (3003, 2001, 5, 3001, 3002, 98, 700, 500, 350, 500, 0, 0, 3);"
            "insert into szitatag (tag, nev) values (3002, 'Cián'), (3002, 'Magenta');"
            "insert into tagktg (kod, nev) values (3002, 'Vágás');"));
    }

    // Every chain step as kod|parent|order in the listed order.
    QStringList Lanc() const
    {
        // Filtered by the master and sorted by the order field, not walked by parent, so a step
        // with a wrong link is still listed.
        return Db().QueryRows(QStringLiteral("select kod || '|' || tag_parent || '|' || tag_sorrend from tag"
                                             " where tag_masterkod = 3001 order by tag_sorrend desc, kod"));
    }
    // The whole rows of the chain's parts, for "nothing changed".
    QStringList Ujjlenyomat() const
    {
        // The cast to text takes in every column, so a change to a field no test names shows up
        // too.
        return Db().QueryRows(QStringLiteral("select t::text from tag t where munka = 2001 order by kod"));
    }
    // One path from the head along tag_parent through every step, orders
    // 100, 99, ... on that path.
    void Invarians() const
    {
        // Equal sizes mean the walk by parent reached as many steps as the listing holds; a step
        // cut off from the path makes it shorter. A failed ASSERT leaves only this helper, so a
        // caller that loops has to check for the failure itself.
        const QList<TLepes> l = Lepesek(3001);
        const QList<TLepes> ut = Bejaras(3001);
        ASSERT_EQ(ut.size(), l.size());
        int fejek = 0;
        for (const TLepes& s : l)
            fejek += s.tag_parent == -1;
        EXPECT_EQ(fejek, 1);
        for (int i = 0; i < ut.size(); ++i) {
            EXPECT_EQ(ut[i].tag_sorrend, 100 - i);
            EXPECT_EQ(ut[i].tag_parent, i == 0 ? -1 : ut[i - 1].kod);
        }
    }
};

TEST_F(VqnxLanc, MovesSwapNeighboursAndRenumber)
{
    // The chain is still addressed as 3001 and Lanc() still finds all three rows, so a change of
    // head rewrites parents and orders but not tag_masterkod.
    Fel(3001, 3002);   // the second step becomes the head
    EXPECT_EQ(Lanc(), (QStringList{"3002|-1|100", "3001|3002|99", "3003|3001|98"}));
    Fel(3001, 3002);   // the head stays
    Le(3001, 3003);    // the last stays
    EXPECT_EQ(Lanc(), (QStringList{"3002|-1|100", "3001|3002|99", "3003|3001|98"}));
    Le(3001, 3002);
    EXPECT_EQ(Lanc(), (QStringList{"3001|-1|100", "3002|3001|99", "3003|3002|98"}));
    Le(3001, 3002);
    EXPECT_EQ(Lanc(), (QStringList{"3001|-1|100", "3003|3001|99", "3002|3003|98"}));

    // OK relinks in the listed order: a head pointing elsewhere gets -1.
    Conn()->ExecSQL(QStringLiteral("update tag set tag_parent = 9999 where kod = 3001"));
    // The relinking goes by the listed order, where 3001 still stands first with 100, so its wrong
    // parent does not matter.
    Ujralancolas(3001);
    EXPECT_EQ(Lanc(), (QStringList{"3001|-1|100", "3003|3001|99", "3002|3003|98"}));
}

TEST_F(VqnxLanc, ACycleLeftInTheChainIsAnErrorNotALoop)
{
    Conn()->ExecSQL(QStringLiteral("update tag set tag_parent = 3003 where kod = 3002"));   // 3002 <-> 3003
    // No step names 3001 as its parent now, so a walk from the head ends after one of the three
    // steps, while 3002 and 3003 point only to each other.
    Conn()->ExecSQL(QStringLiteral("update tag set tag_parent = 3002 where kod = 3003"));
    const QStringList elotte = Ujjlenyomat();
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one braced list.
    for (auto muvelet : {+[] { SorbaRendezes(3001); }, +[] { Fel(3001, 3003); }, +[] { Vagas(3001, 3001, 1, 2); }}) {
        try {
            muvelet();
            ADD_FAILURE() << "the broken chain went unnoticed";
        } catch (const EVQNXHiba& e) {
            EXPECT_EQ(e.Message(), u"A(z) 3001 tag lánca hibás: a tag_parent mezők nem egy utat adnak a fejtől.");
        }
        // The cut is the telling case: the new size of the head must not stay behind when the rest
        // of the chain proves broken.
        EXPECT_EQ(Ujjlenyomat(), elotte);
        EXPECT_FALSE(Conn()->InTransaction());
    }
}

TEST_F(VqnxLanc, NewStepsCopiesCutsAndDeletes)
{
    // A next step after a cut-only tail is not cut-only; it takes the
    // tail's cut sheet as its input and clears its colours and forms.
    Conn()->ExecSQL(QStringLiteral("update tag set tag_vqnxcsakvagas = true, tag_vqformaszam = 3 where kod = 3003"));
    // Source 0 means no step is copied. The order is 97, one below the tail's 98, and the last
    // argument becomes the machine.
    const int uj = UjLepes(3001, 0, false, false, 7);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tag_parent || '|' || tag_sorrend || '|' || papirx || 'x' || papiry"
                                            " || '|' || szin1 || '|' || tag_vqnxcsakvagas || '|' || tag_vqformaszam"
                                            " || '|' || gep from tag where kod = %1")
                                 .arg(uj)),
              QStringList{"3003|97|350x500|0|false|0|7"});
    // A copy of a middle step goes after the tail with its inks and costs.
    const int masolat = UjLepes(3001, 3002, true, false, -1);
    // The source is 3002 in the middle, yet the parent is the step just added and the order 96.
    // With -1 as the machine the copy keeps machine 2 of its source.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select tag_parent || '|' || tag_sorrend || '|' || gep from tag where kod = %1")
                                 .arg(masolat)),
              QStringList{QStringLiteral("%1|96|2").arg(uj)});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev from szitatag where tag = %1 order by kod").arg(masolat)),
              (QStringList{"Cián", "Magenta"}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev from tagktg where kod = %1").arg(masolat)), QStringList{"Vágás"});
    Invarians();

    // A cut from 700 x 500 to 350 x 500 on the head flows down the chain:
    // 700 becomes 350 wherever it stood, other widths stay.
    Vagas(3001, 3001, 350, 500);
    // The head keeps its 700 x 1000 paper, because that is the input of the cut and only its cut
    // size changes. In 3002 both widths were 700 and both become 350; in 3003 only the paper width
    // did, its cut was 350 already.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod || ':' || papirx || 'x' || papiry || '>' || vagottx || 'x' || vagotty"
                                            " from tag where kod in (3001, 3002, 3003) order by kod")),
              (QStringList{"3001:700x1000>350x500", "3002:350x500>350x500", "3003:350x500>350x500"}));

    EXPECT_FALSE(Torles(3001, 3002));   // a step follows it
    EXPECT_TRUE(Torles(3001, masolat));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select count(*) from szitatag where tag = %1").arg(masolat)), QStringList{"0"});
    Invarians();
}

TEST_F(VqnxLanc, RandomOperationsKeepOnePathFromTheHead)
{
    // The fixed seed repeats the generator's output on every run, and the trace names the round,
    // the operation and the part of a failure.
    std::mt19937 rnd(20261219);
    for (int lepes = 0; lepes < 60; ++lepes) {
        // Read again in every round, since new steps and deletes change the codes. The size guard
        // on deleting keeps at least one step, so the remainder below never divides by zero.
        const QList<TLepes> l = Lepesek(3001);
        const int kod = l.at(int(rnd() % l.size())).kod;
        const int muvelet = int(rnd() % 5);
        SCOPED_TRACE(QStringLiteral("%1: %2 on %3").arg(lepes).arg(muvelet).arg(kod).toStdString());
        switch (muvelet) {
        case 0: Fel(3001, kod); break;
        case 1: Le(3001, kod); break;
        case 2:
            // The result is ignored on purpose of the draw: a step with a follower is refused and
            // the chain must then still hold.
            if (l.size() > 1)
                Torles(3001, kod);
            break;
        case 3:
            // The limit stops the chain from growing past eight steps; the source is either the
            // drawn step or 0 for a new one.
            if (l.size() < 8)
                UjLepes(3001, rnd() % 2 ? kod : 0, rnd() % 2, false, -1);
            break;
        // The width is 100, 200 or 300, as the remainder is multiplied before the addition; the
        // height stays 500.
        default: Vagas(3001, kod, 100 + rnd() % 3 * 100, 500); break;
        }
        Invarians();
        // Stops at the first operation that breaks the chain, before later ones pile further
        // failures on it.
        if (::testing::Test::HasFailure())
            break;
    }
}

// Over random long chains (orders off the count, steps pointing to the
// wrong parent, widths equal to the cut and not), renumbering, relinking
// and a cut flowing down, each by one statement, leave the rows of a
// statement per step.
TEST_F(VqnxLanc, ChainUpdatesByOneStatementEqualAStatementPerStep)
{
    std::mt19937 r(11926);
    TPgConnection* c = Conn();
    // The chain's rows as this connection sees them, inside its transaction too.
    const auto sorok = [c] {
        return c->QueryValue(QStringLiteral("select string_agg(t::text, chr(10) order by kod) from tag t where munka = 2001"))
            .toString();
    };
    for (int kor = 0; kor < 12; ++kor) {
        SCOPED_TRACE(kor);
        // Only the added steps go; 3001 to 3003 carry the sizes left by earlier rounds.
        c->ExecSQL(QStringLiteral("delete from tag where munka = 2001 and kod > 3003"));
        int elozo = 3003;
        for (int i = 0; i < 12; ++i) {
            const double x = r() % 2 ? 700 : 350, y = r() % 2 ? 500 : 250;
            // An order lowered by one leaves a gap or a tie: step 3004 gets 96 instead of 97, the
            // same as 3005 if that is not lowered. A cut side is either equal to the paper's or
            // 100, which no cut below matches.
            c->ExecSQL(QStringLiteral("insert into tag (kod, munka, techkod, tag_masterkod, tag_parent, tag_sorrend, papirx,"
                                      " papiry, vagottx, vagotty) values ($1, 2001, 5, 3001, $2, $3, $4, $5, $6, $7)"),
                       {3004 + i, elozo, int(97 - i - (r() % 3 == 0 ? 1 : 0)), x, y, r() % 2 ? x : 100.0,
                        r() % 2 ? y : 100.0});
            elozo = 3004 + i;
        }
        const int muvelet = kor % 3;
        // One of 3001 to 3008 in a chain of fifteen, so at least seven steps follow the cut.
        const int vagott = 3001 + int(r() % 8);
        // Only the relinking round gets wrong parents, even a step pointing to itself, because it
        // reads the orders alone; the other two walk by parent and need a whole path.
        if (muvelet == 1)
            for (int i = 0; i < 4; ++i)
                c->ExecSQL(QStringLiteral("update tag set tag_parent = $1 where kod = $2"),
                           {3001 + int(r() % 15), 3002 + int(r() % 14)});
        QString vart;
        {
            // The expected rows are made inside a transaction, read before the rollback and then
            // undone, so both ways start from the same rows.
            TPgTransaction tr(c);
            if (muvelet == 0) {
                int n = 100;
                for (const TLepes& l : Bejaras(3001)) {
                    if (l.tag_sorrend != n)
                        c->ExecSQL(QStringLiteral("update tag set tag_sorrend = $1 where kod = $2"), {n, l.kod});
                    --n;
                }
            } else if (muvelet == 1) {
                int e = -1;
                for (const TLepes& l : Lepesek(3001)) {
                    if (l.tag_parent != e)
                        c->ExecSQL(QStringLiteral("update tag set tag_parent = $1 where kod = $2"), {e, l.kod});
                    e = l.kod;
                }
            } else {
                // The expected rows include the new size of the cut step itself, so VagasTovabb
                // has to set that as well as the steps after it.
                c->ExecSQL(QStringLiteral("update tag set vagottx = 350, vagotty = 250 where kod = $1"), {vagott});
                bool utana = false;
                for (const TLepes& l : Bejaras(3001)) {
                    if (l.kod == vagott) {
                        utana = true;
                        continue;
                    }
                    // Each side is compared on its own with the old cut: paper 700 x 500 with cut
                    // 100 x 500 becomes 350 x 250 with cut 100 x 250. Steps before the cut are not
                    // touched.
                    if (utana)
                        c->ExecSQL(QStringLiteral(
                                       "update tag set papirx = case when $1 and papirx = $2 then $3 else papirx end,"
                                       " papiry = case when $4 and papiry = $5 then $6 else papiry end,"
                                       " vagottx = case when $1 and vagottx = $2 then $3 else vagottx end,"
                                       " vagotty = case when $4 and vagotty = $5 then $6 else vagotty end where kod = $7"),
                                   {true, 700.0, 350.0, true, 500.0, 250.0, l.kod});
                }
            }
            vart = sorok();
            tr.Rollback();
        }
        if (muvelet == 0)
            SorbaRendezes(3001);
        else if (muvelet == 1)
            Ujralancolas(3001);
        else
            VagasTovabb(3001, vagott, 700, 500, 350, 250);
        EXPECT_EQ(sorok(), vart);
    }
}

TEST_F(VqnxLanc, FailureAtEveryStatementOfAMoveLeavesTheParts)
{
    TPgConnection* c = Conn();
    for (auto mozgatas : {+[] { Fel(3001, 3003); }, +[] { Le(3001, 3001); }}) {
        const QStringList elotte = Ujjlenyomat();
        // Gives the number of statements to fail one by one. The check after it makes sure that
        // counting left the parts as they were, since every later comparison uses the same
        // snapshot.
        const int osszes = tvxtest::OneShotStatements(c, mozgatas);
        ASSERT_EQ(Ujjlenyomat(), elotte);
        ASSERT_GE(osszes, 4);
        for (int n = 1; n <= osszes; ++n) {
            SCOPED_TRACE(n);
            int i = 0;
            bool sikerult = true;
            try {
                SetStatementHook(c, [&](const QString& Sql) {
                    // Rollback is neither counted nor failed, so the transaction can still be
                    // undone after the injected failure.
                    if (Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                        return;
                    if (++i == n)
                        throw Exception(QStringLiteral("injected failure at statement %1").arg(n));
                });
                mozgatas();
            } catch (const Exception&) {
                sikerult = false;
            }
            // The hook refers to the counter of this round, so it must be gone before that goes
            // out of scope.
            SetStatementHook(c, nullptr);
            // Also fails if the move has fewer statements than counted, as the failure would then
            // never be thrown.
            EXPECT_FALSE(sikerult);
            EXPECT_FALSE(c->InTransaction());
            EXPECT_EQ(Ujjlenyomat(), elotte);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

}  // namespace

}  // namespace test_vqnxtaglanc
