// The recipient list text: splitting, sorting by kind, name/address pairs
// and the comma rules of each send method, as tables of cases.

#include "communication/mail/universaltervixsmtp.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_recipienttext {

using namespace UniversalTervixSMTP;

namespace {

// Comparing the joined text checks content, order and number of entries in one go. An empty list
// gives an empty string, so a case that expects no entries leaves its text empty.
QString J(const QStringList& l)
{
    return l.join(QStringLiteral(" | "));
}

TEST(RecipientText, StringListRecipientsCountsPiecesAndKeepsPrefixesInTheNamePart)
{
    struct TCase {
        const char* Name;
        QString Text;
        int Count;
        QString Lines;
    } cases[] = {
        {"empty", QString(), 0, QString()},
        {"blanks", QStringLiteral("   "), 0, QString()},
        {"bare", QStringLiteral("a@x.hu"), 1, QStringLiteral("a@x.hu=a@x.hu")},
        {"trailing separator dropped", QStringLiteral("a@x.hu;"), 1, QStringLiteral("a@x.hu=a@x.hu")},
        {"inner empty piece counted, not listed", QStringLiteral("a@x.hu;;b@x.hu"), 3,
         QStringLiteral("a@x.hu=a@x.hu | b@x.hu=b@x.hu")},
        {"blanks do not split", QStringLiteral("Kiss Béla <kb@x.hu>"), 1, QStringLiteral("Kiss Béla=kb@x.hu")},
        {"prefix stays in the name", QStringLiteral("CC: \"Nagy Éva\" <ne@x.hu>; bcc:z@y.hu"), 2,
         QStringLiteral("CC: \"Nagy Éva\"=ne@x.hu | bcc:z@y.hu=z@y.hu")},
        {"'<' without '>' is a bare address", QStringLiteral("TO: Kiss <kb@x.hu"), 1,
         QStringLiteral("TO: Kiss <kb@x.hu=Kiss <kb@x.hu")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The old entry must be gone afterwards, also for empty text, where the expected list is
        // empty. The function therefore replaces the content of the list and does not append to
        // it.
        QStringList l{QStringLiteral("stale")};
        EXPECT_EQ(StringListRecipients(c.Text, &l), c.Count);
        EXPECT_EQ(J(l), c.Lines);
    }
    EXPECT_EQ(tvxtest::RaisedMessage([] { StringListRecipients(QStringLiteral("a@x.hu"), nullptr); }),
              QStringLiteral("StringListRecipients function output List not initialized!"));
}

TEST(RecipientText, SortByRecipTypeDistributesEntriesByPrefix)
{
    // One text covers the sorting rules: an entry without a prefix goes to To, the case of the
    // prefix does not matter, and "BCC:" with nothing behind it adds no entry to the Bcc list.
    const QString text = QStringLiteral("a@x.hu; to: \"Kiss Béla\" <kb@x.hu>; cc:c@x.hu; CC: Nagy <n@x.hu>; BCC:; "
                                        "bcc: B <b@x.hu>");
    struct TCase {
        const char* Name;
        bool NamesOnly, Wrap, BareWhenSame;
        QString To, Cc, Bcc;
    } cases[] = {
        {"names only: the addresses", true, false, true, QStringLiteral("a@x.hu | kb@x.hu"),
         QStringLiteral("c@x.hu | n@x.hu"), QStringLiteral("b@x.hu")},
        {"bare when same, wrapped", false, true, true, QStringLiteral("a@x.hu | \"Kiss Béla\" <kb@x.hu>"),
         QStringLiteral("c@x.hu | Nagy <n@x.hu>"), QStringLiteral("B <b@x.hu>")},
        {"every item name and address", false, false, false,
         QStringLiteral("a@x.hu a@x.hu | \"Kiss Béla\" kb@x.hu"), QStringLiteral("c@x.hu c@x.hu | Nagy n@x.hu"),
         QStringLiteral("B b@x.hu")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // "old" is missing from the expected To texts, so a list passed in with content is emptied
        // before it is filled.
        QStringList to{QStringLiteral("old")}, cc, bcc;
        SortByRecipType(text, c.NamesOnly, to, cc, bcc, QStringLiteral(" "), c.Wrap, c.BareWhenSame);
        EXPECT_EQ(J(to), c.To);
        EXPECT_EQ(J(cc), c.Cc);
        EXPECT_EQ(J(bcc), c.Bcc);
    }
}

TEST(RecipientText, RecipientsByTypeListsGivesDisplayNameAddressPairs)
{
    QStringList to, cc, bcc;
    // Unlike SortByRecipType, which keeps the quotes around "Kiss Béla", the pairs hold the name
    // without quotes and without the type prefix.
    RecipientsByTypeLists(QStringLiteral("TO: \"Kiss Béla\" <kb@x.hu>; TO: a@x.hu; CC: Nagy <n@x.hu>; BCC: b@x.hu"),
                          to, cc, bcc);
    EXPECT_EQ(J(to), QStringLiteral("Kiss Béla=kb@x.hu | a@x.hu=a@x.hu"));
    EXPECT_EQ(J(cc), QStringLiteral("Nagy=n@x.hu"));
    EXPECT_EQ(J(bcc), QStringLiteral("b@x.hu=b@x.hu"));
}

TEST(RecipientText, NormalizeRecipientPairsCases)
{
    struct TCase {
        const char* Name;
        QString In, Out;
    } cases[] = {
        {"quoted name, bracketed address", QStringLiteral("\"Kiss Béla\" <kb@x.hu>"), QStringLiteral("Kiss Béla=kb@x.hu")},
        {"same address twice", QStringLiteral("kb@x.hu kb@x.hu"), QStringLiteral("kb@x.hu=kb@x.hu")},
        {"already a pair", QStringLiteral("Név=a@x.hu"), QStringLiteral("Név=a@x.hu")},
        {"no address", QStringLiteral("Kiss Béla"), QStringLiteral("Kiss Béla")},
        {"address runs stop at other characters", QStringLiteral("Gép (gep@x.hu)"), QStringLiteral("Gép ()=gep@x.hu")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList l{c.In};
        NormalizeRecipientPairs(l);
        // The list is changed in place. value(0) gives an empty string for an empty list, so a
        // lost entry shows as a failed comparison instead of a crash.
        EXPECT_EQ(l.value(0), c.Out);
    }
}

// A '+' in the local part belongs to the address (the character set of the
// address runs would otherwise cut "nev+cimke@x.hu" down to "cimke@x.hu").
TEST(RecipientText, PlusInLocalPartKeptInTheAddress)
{
    QStringList l{QStringLiteral("Kiss <kiss+ajanlat@x.hu>")};
    NormalizeRecipientPairs(l);
    EXPECT_EQ(l.value(0), QStringLiteral("Kiss=kiss+ajanlat@x.hu"));
}

TEST(RecipientText, CheckRecipientSeparatorByMethod)
{
    struct TCase {
        const char* Name;
        TMailSendMethod Method;
        QString In, Out;
    } cases[] = {
        {"SMTP: commas separate", mmSMTP, QStringLiteral("a@x.hu, b@x.hu"), QStringLiteral("a@x.hu; b@x.hu")},
        {"SMTP: even beside ';'", mmSMTP, QStringLiteral("\"Kiss, Béla\" <k@x.hu>; b@x.hu"),
         QStringLiteral("\"Kiss; Béla\" <k@x.hu>; b@x.hu")},
        {"CDO without ';': commas separate", mmCDO, QStringLiteral("a@x.hu,b@x.hu"), QStringLiteral("a@x.hu;b@x.hu")},
        {"CDO with ';': commas belong to names", mmCDO, QStringLiteral("\"Kiss, Béla\" <k@x.hu>; b@x.hu"),
         QStringLiteral("\"Kiss  Béla\" <k@x.hu>; b@x.hu")},
        {"MAPI like CDO", mmMAPI, QStringLiteral("a@x.hu,b@x.hu;c@x.hu"), QStringLiteral("a@x.hu b@x.hu;c@x.hu")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(checkRecipientSeparator(c.In, c.Method), c.Out);
    }
    // After the CDO rule the name with the comma stays one entry.
    QString to, cc, bcc;
    // The separator rule has to run before the split, which works on ';'. The ',' passed here is
    // just the character that joins the results.
    RecipientsByTypeText(checkRecipientSeparator(QStringLiteral("TO: \"Kiss, Béla\" <k@x.hu>; CC: c@x.hu"), mmCDO),
                         u',', to, cc, bcc);
    EXPECT_EQ(to, QStringLiteral("k@x.hu"));
    EXPECT_EQ(cc, QStringLiteral("c@x.hu"));
    // For SMTP two bare addresses with a comma are two entries.
    QStringList l;
    EXPECT_EQ(StringListRecipients(checkRecipientSeparator(QStringLiteral("a@x.hu,b@x.hu"), mmSMTP), &l), 2);
}

TEST(RecipientText, RecipientsByTypeTextJoinsWithTheSeparator)
{
    QString to, cc, bcc;
    RecipientsByTypeText(QStringLiteral("a@x.hu; TO: Kiss <k@x.hu>; BCC: b@x.hu; bcc: c@x.hu"), u',', to, cc, bcc);
    EXPECT_EQ(to, QStringLiteral("a@x.hu,k@x.hu"));
    EXPECT_EQ(cc, QString());
    EXPECT_EQ(bcc, QStringLiteral("b@x.hu,c@x.hu"));
    // Quotes and angle brackets are dropped, while the blank between name and address is kept.
    EXPECT_EQ(StripAddressChars(QStringLiteral("\"Kiss\" <k@x.hu>")), QStringLiteral("Kiss k@x.hu"));
}

}  // namespace

}  // namespace test_recipienttext
