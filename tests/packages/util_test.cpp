#include "support/database.h"

namespace vask::test {
namespace {

using DeclarationLock = DatabaseTest;

bool take(db::Connection& connection, qint64 id)
{
    return connection.scalar("SELECT util.tomar_expediente(:id)", {{"id", id}}).flag();
}

void release(db::Connection& connection, qint64 id)
{
    connection.query("SELECT util.soltar_expediente(:id)", {{"id", id}});
}

int inUse(db::Connection& connection, qint64 id)
{
    return connection.scalar("SELECT * FROM util.bloqueaPredioExpediente(:sec_ejec, :id, NULL)", {{"id", id}})
        .toInt();
}

TEST_F(DeclarationLock, BelongsToOneConnectionUntilOneRelease)
{
    const auto other = database.connect();
    for (const qint64 id : {7LL, 9'999'999'999LL}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(inUse(*other, id), 0);
        ASSERT_TRUE(take(*connection, id)) << "asking left a lock";
        ASSERT_TRUE(take(*connection, id));

        release(*other, id);
        EXPECT_EQ(inUse(*other, id), 1);
        EXPECT_FALSE(take(*other, id));
        EXPECT_EQ(inUse(*other, id - 1), 0);
        EXPECT_EQ(inUse(*connection, id), 0);

        release(*connection, id);
        EXPECT_TRUE(take(*other, id));
    }
}

TEST_F(DeclarationLock, OutlivesATransactionButNotItsConnection)
{
    {
        db::Transaction rolledBack(*connection);
        rolledBack.query("SELECT util.tomar_expediente(7)");
    }
    EXPECT_EQ(inUse(*admin, 7), 1);
    EXPECT_EQ(inUse(*TestDatabase(Data::NewUnit).connect(), 7), 0);

    cutConnection();
    EXPECT_EQ(inUse(*admin, 7), 0);
}

} // namespace
} // namespace vask::test
