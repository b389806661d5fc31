/*
 * Checks what a cursor shows, finds and keeps pending as its rows change, first on rows made in
 * memory, then on rows read from a PostgreSQL table and written back to it. The steps of a test
 * build on each other: appending, erasing, seeking and moving each settle which row is current,
 * and the next set or erase acts on that row. The in-memory tests make their cursors with a column
 * layout, while the QueryCursor fixture starts every test with a fresh table of four rows and a
 * table-buffered cursor over it. Results are mostly compared as one string of a column's visible
 * values, so a single check covers order, filter and content.
 */
#include "cursor/data_session.h"
#include "support/database.h"

namespace vask::test {
namespace {

// Goes through rows(), so filtered-out and erased rows are missing and the cursor's order shows.
// Values are joined by one blank, so a value that itself holds blanks would make the result
// ambiguous.
QString listed(const Cursor& cursor, const QString& column)
{
    QStringList values;
    for (const CursorRow& row : cursor.rows())
        values << row[column].text();
    return values.join(' ');
}

// Leaves the last row given as the current one, which callers rely on when they set or erase right
// afterwards.
void appendAll(Cursor& cursor, std::initializer_list<std::pair<int, const char*>> rows)
{
    for (const auto& [id, nombre] : rows)
        cursor.append({{"id", id}, {"nombre", nombre}});
}

TEST(LocalCursor, OrderFilterAndSeekFollowEveryChange)
{
    Cursor vias("vias", "id N(4), nombre C(3), arancel N(6,2)");
    // LARGO is longer than the C(3) of its column and is kept whole, as the filtered list below
    // shows.
    appendAll(vias, {{10, "B"}, {9, "A"}, {11, "A"}, {2, "LARGO"}});
    vias.setOrder("nombre, id DESC");
    // Both rows named A come first, 11 before 9 because id descends within the name; then B (10)
    // and LARGO (2).
    EXPECT_EQ(listed(vias, "id"), "11 9 10 2");
    // Row 11 is also named A and stands before 9, so a search that looked at nombre alone would
    // return 11.
    EXPECT_EQ(vias.find({{"nombre", "A"}, {"id", 9}})["id"], 9) << "every column of the key";

    // Often enough for an index to be built, which must not outlive the change.
    for (int time = 0; time < 6; ++time)
        EXPECT_EQ(vias.find({{"nombre", "A"}})["id"], 11);
    // Writes through the row that was found. The amount is rounded to the column's two decimals,
    // 12345.675 to 12345.68, but not cut to its width of 6.
    vias.find({{"id", 11}}).set({{"nombre", "Z"}, {"arancel", 12345.675_d}});
    // Row 11 is now named Z, so an index still listing it under A would give the wrong row.
    EXPECT_EQ(vias.find({{"nombre", "A"}})["id"], 9);
    EXPECT_EQ(vias.sum("arancel"), 12345.68_d);

    vias.setFilter([](const CursorRow& row) { return row["id"] != 9; });
    EXPECT_EQ(listed(vias, "nombre"), "B LARGO Z");
    // A row hidden by the filter cannot be sought. The failed seek leaves no current row, so a
    // known column then reads as null, while an unknown name still throws.
    EXPECT_FALSE(vias.seek({{"id", 9}}));
    EXPECT_TRUE(vias["nombre"].isNull());
    EXPECT_THROW(vias["nada"], std::out_of_range);
}

TEST(LocalCursor, TableBufferingKnowsWhatIsPendingAndRevertsIt)
{
    Cursor vias("vias", "id N(4), nombre C(30)");
    appendAll(vias, {{1, "A"}, {2, "B"}, {3, "C"}});
    vias.setBuffering(Buffering::Table);

    vias.set("nombre", "OTRO");
    // Back to the value that was read, so the row no longer counts as changed.
    vias.set("nombre", "C");
    appendAll(vias, {{4, "D"}});
    // Erases D, current since it was appended. A row both added and erased under buffering leaves
    // nothing to write.
    vias.erase();
    EXPECT_FALSE(vias.hasPending());

    vias.first();
    vias.erase();
    // Erasing A moved on to the next row, so this writes to B; asRead still gives the value from
    // before the change.
    vias.set("nombre", "BB");
    EXPECT_EQ(vias.current().asRead("nombre"), "B");
    appendAll(vias, {{5, "E"}});
    EXPECT_EQ(listed(vias, "nombre"), "BB C E");
    // Three rows are undone: the erased A, the changed B and the appended E.
    EXPECT_EQ(vias.revert(), 3);
    EXPECT_EQ(listed(vias, "nombre"), "A B C");
    EXPECT_TRUE(vias.hasCurrent());
}

TEST(LocalCursor, RowsReadThroughAReaderAreAskedForWhenReadAndAsAppendedRowsWouldBe)
{
    const char* const layout = "id N(4), monto N(6,2), nombre C(10), marca N(1), nota C(5)";
    // Each column's value given as another type than its own, or with more decimals.
    const auto given = [](int row, int column) -> Value {
        switch (column) {
        case 0:
            return row * 7;
        case 1:
            return QString::number(10 + row);
        default:
            return Decimal(1005 + row).dividedBy(1000, 3);
        }
    };
    Cursor appended("appended", layout);
    Cursor lista("lista", layout);
    for (Cursor* cursor : {&appended, &lista}) {
        // Appended before buffering starts, so this row is not pending and survives the revert at
        // the end.
        cursor->append({{"id", 1}, {"nombre", "PRIMERA"}});
        cursor->setBuffering(Buffering::Table);
    }
    for (int row = 0; row < 3; ++row)
        appended.append({{"nombre", given(row, 0)}, {"id", given(row, 1)}, {"monto", given(row, 2)}});

    std::vector<std::pair<int, int>> asked;
    int notices = 0;
    QObject::connect(&lista, &Cursor::changed, [&] { ++notices; });
    // The column number handed to the reader is the place in this list of names, not in the
    // layout: id is asked for as 1 although it is the layout's first column. Names match whatever
    // their case, and marca and nota are left out.
    lista.appendFrom(3, {"nombre", "ID", "monto"}, [&](int row, int column) {
        asked.emplace_back(row, column);
        return given(row, column);
    });
    EXPECT_THAT(asked, IsEmpty()) << "nothing read at the fill";
    // One notice for the whole fill, not one for each row.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(lista["id"], 12) << "the last row is current";
    // Reading one field asks for that cell alone: row 2, the last of the three, and column 1, the
    // id.
    EXPECT_THAT(asked, ElementsAre(std::pair(2, 1)));
    // The unknown name must be refused before a row is added, as the sizes compared next would
    // differ otherwise.
    EXPECT_THROW(lista.appendFrom(1, {"nada"}, given), std::out_of_range);

    const auto sameAsAppended = [&] {
        // An ASSERT that fails inside a lambda leaves the lambda only; here that keeps the loops
        // from reading positions one of the cursors lacks.
        ASSERT_EQ(lista.size(), appended.size());
        for (int position = 0; position < lista.size(); ++position)
            for (int column = 0; column < std::ssize(lista.columns()); ++column)
                EXPECT_TRUE(lista.at(position).at(column).isIdentical(appended.at(position).at(column)))
                    << "row " << position << ", column " << column << ": " << lista.at(position).at(column);
    };
    sameAsAppended();
    EXPECT_EQ(lista.pending().size(), 3);

    for (Cursor* cursor : {&appended, &lista})
        cursor->at(2).set("marca", 1);
    asked.clear();
    sameAsAppended();
    EXPECT_THAT(asked, Not(Contains(testing::Field(&std::pair<int, int>::first, 1))))
        << "a written row holds its own values";
    // The row written after it was appended counts once, so three rows go and PRIMERA stays.
    EXPECT_EQ(lista.revert(), 3);
    EXPECT_EQ(listed(lista, "nombre"), "PRIMERA");
}

// A child keeps the rows it found for each of its parent's rows, which nothing that changes either side may
// leave behind.
TEST(LocalCursor, ARelationFindsTheRowsOfEachParentAfreshAfterAChangeOfEitherSide)
{
    struct Case {
        const char* change;
        std::function<void(Cursor& padres, Cursor& hijos)> make;
        // The ids of the children of the parent's first row after the change, joined by blanks;
        // empty when no parent is left.
        const char* ofTheFirst;
    };
    const std::vector<Case> cases{
        {"nothing", [](Cursor&, Cursor&) {}, "11 12"},
        {"a child's link",
         [](Cursor&, Cursor& hijos) {
             hijos.find({{"id", 21}}).set("padre", 1);
         },
         "11 12 21"},
        {"a child added",
         [](Cursor&, Cursor& hijos) {
             hijos.append({{"id", 13}, {"padre", 1}});
         },
         "11 12 13"},
        {"a child erased",
         [](Cursor&, Cursor& hijos) {
             hijos.find({{"id", 12}}).erase();
         },
         "11"},
        {"the children's order", [](Cursor&, Cursor& hijos) { hijos.setOrder("id DESC"); }, "12 11"},
        {"the children's filter",
         [](Cursor&, Cursor& hijos) {
             hijos.setFilter([](const CursorRow& row) { return row["id"] != 11; });
         },
         "12"},
        {"the parent's key",
         [](Cursor& padres, Cursor&) {
             // Both parents now have id 2, so the first one loses 11 and 12 and finds 21.
             padres.find({{"id", 1}}).set("id", 2);
         },
         "21"},
        {"the parent's rows", [](Cursor& padres, Cursor&) { padres.clear(); }, ""},
        {"the links", [](Cursor& padres, Cursor& hijos) { hijos.relateTo(padres, {"otro=id"}); }, "21"},
    };
    for (const Case& test : cases) {
        Cursor padres("padres", "id N(2)");
        Cursor hijos("hijos", "id N(2), padre N(2), otro N(2)");
        for (const int id : {1, 2})
            padres.append({{"id", id}});
        // padre and otro point to different parents, so linking by otro instead gives parent 1 the
        // child 21 rather than 11 and 12.
        for (const auto& [id, padre, otro] : {std::tuple(11, 1, 2), {12, 1, 0}, {21, 2, 1}})
            hijos.append({{"id", id}, {"padre", padre}, {"otro", otro}});
        // The child's column stands left of the equals sign, the parent's right of it.
        hijos.relateTo(padres, {"padre=id"});
        // Every parent's rows found once, as a walk of the parent finds them.
        for (int round = 0; round < 2; ++round)
            for (const CursorRow& padre : padres.rows())
                padres.go(padre);
        test.make(padres, hijos);
        // The walk ended on the last parent, so the first has to be made current again before its
        // children are read.
        padres.first();
        QStringList ids;
        for (const CursorRow& hijo : padres.hasCurrent() ? hijos.related() : std::vector<CursorRow>())
            ids << hijo["id"].text();
        EXPECT_EQ(ids.join(' '), test.ofTheFirst) << test.change;
        // The child cursor itself must also stand on the first of those rows. With no rows,
        // value(0) gives an empty string, which matches the text of a field read without a current
        // row.
        EXPECT_EQ(hijos["id"].text(), ids.value(0)) << test.change;
    }
}

TEST(DataSession, NamesResolveToTheOwnCursorThenTheOpenersAndClosingSparesTheOpener)
{
    DataSession opener;
    // Declared after its opener, so it is destroyed before the session it points to.
    DataSession dialog(&opener);
    Cursor& shared = opener.create("CurDirec", "id N(4)");
    Cursor& theirs = opener.create("Lista", "id N(4)");
    theirs.append();
    const Cursor& own = dialog.create("lista", "id N(4)");

    // Found in the opener, as the dialog has no cursor of that name; case does not matter.
    EXPECT_EQ(&dialog["curdirec"], &shared);
    // Both sessions have a cursor of this name, and the dialog's own one hides the opener's.
    EXPECT_EQ(&dialog["Lista"], &own);
    dialog.closeAll();
    EXPECT_EQ(theirs.size(), 1);
    EXPECT_THROW(dialog["nada"], std::out_of_range);
}

// Holds a table t and a cursor t over it. nombre takes five characters, so DEMASIADO, with nine,
// is what the tests use to make the server refuse a row.
class QueryCursor : public DatabaseTest {
protected:
    QueryCursor()
    {
        // padre refers to another row's id: A has none, B belongs to 1, and C and D to 2.
        given("CREATE TABLE t (id numeric(4) PRIMARY KEY, nombre varchar(5), padre numeric(4));"
              "GRANT ALL ON t TO vask_app;"
              "INSERT INTO t VALUES (1, 'A', NULL), (2, 'B', 1), (3, 'C', 2), (4, 'D', 2)");
        // extra exists in the query but not in the table. desde is a named parameter, so that a
        // requery can give it another value.
        t.fill(*connection, {"SELECT *, 'x' AS extra FROM t WHERE id > :desde ORDER BY id", {{"desde", 0}}});
        // Names the table, its key and the columns to write. extra is left out, as the table has
        // no such column to store it in.
        t.writtenTo({"t", {"id"}, {"id", "nombre", "padre"}});
        t.setBuffering(Buffering::Table);
    }

    // Reads what the table holds, not the cursor, each row as its id followed by its name.
    QString stored() { return rows("SELECT concat(id, nombre) FROM t ORDER BY id").join(' '); }

    Cursor t{"t"};
};

TEST_F(QueryCursor, RowsWrittenInATransactionArePendingAgainWhenItRollsBack)
{
    t.erase();
    // Erasing row 1 left row 2 current. This changes its key, so the write has to find it by the 2
    // that was read, not by 20.
    t.set({{"id", 20}, {"extra", "y"}});
    appendAll(t, {{5, "E"}, {6, "DEMASIADO"}});
    {
        db::Transaction tx(*connection);
        EXPECT_THROW(t.commit(), db::Error);
    }
    // The deletion, the change and both added rows are pending again, whichever of them were sent
    // before DEMASIADO failed.
    EXPECT_EQ(t.pending().size(), 4);
    EXPECT_EQ(stored(), "1A 2B 3C 4D");

    // The current row is still the one appended last, so this replaces the name that was too long.
    t.set("nombre", "F");
    t.commit();
    EXPECT_FALSE(t.hasPending());
    EXPECT_EQ(stored(), "3C 4D 5E 6F 20B");
}

TEST_F(QueryCursor, OnlyAChangeOfTheSameFieldIsAConflict)
{
    given("UPDATE t SET nombre = 'OTRO' WHERE id = 1");
    // Changes another field of the row whose name was just changed in the table, so both changes
    // can stand.
    t.set("padre", 4);
    t.commit();

    t.set("nombre", "MIO");
    // The cursor read A but the table holds OTRO. The earlier commit of padre did not hide that,
    // and the refused change stays pending until it is written on purpose.
    EXPECT_THROW(t.commit(), db::Error);
    EXPECT_TRUE(t.hasPending());
    t.commit(Cursor::Conflicts::Overwrite);
    EXPECT_THAT(rows("SELECT * FROM t WHERE id = 1"), ElementsAre("1|MIO|4"));
}

TEST_F(QueryCursor, AChangeThatAClerkReadsAsNoneIsStillStored)
{
    given("UPDATE t SET nombre = '07' WHERE id = 2; UPDATE t SET nombre = 'C  ' WHERE id = 3");
    // The cursor has to read the new '07' and 'C  ' before they can be changed.
    t.requery();
    // Null to 0, '07' to 7 and 'C  ' to 'C' may look alike to a loose comparison, which would drop
    // the change without a word.
    const struct {
        int id;
        const char* column;
        Value value;
        const char* stored;
    } cases[] = {{1, "padre", 0, "1|A|0"}, {2, "nombre", 7, "2|7|1"}, {3, "nombre", "C", "3|C|2"}};
    for (const auto& change : cases) {
        t.seek({{"id", change.id}});
        t.set(change.column, change.value);
    }
    t.commit();
    for (const auto& change : cases)
        EXPECT_THAT(rows("SELECT * FROM t WHERE id = :id", {{"id", change.id}}), ElementsAre(change.stored));
}

TEST_F(QueryCursor, ARowDeletedMeanwhileFailsTheWriteOfEveryRow)
{
    t.set("nombre", "AA");
    t.next();
    t.erase();
    // Even a write that would overwrite what another made cannot bring back a row.
    for (const char* meanwhile :
         {"DELETE FROM t WHERE id = 1", "INSERT INTO t VALUES (1, 'A', NULL); DELETE FROM t WHERE id = 2"}) {
        SCOPED_TRACE(meanwhile);
        // The first round removes the row with a pending change; the second puts it back and
        // removes the row with a pending deletion.
        given(meanwhile);
        // Taken after the other's change, so any difference found later comes from the commit.
        const Value before = scalar("SELECT string_agg(concat(id, nombre), ' ' ORDER BY id) FROM t");
        {
            db::Transaction tx(*connection);
            EXPECT_THROW(t.commit(Cursor::Conflicts::Overwrite), db::Error);
        }
        EXPECT_EQ(scalar("SELECT string_agg(concat(id, nombre), ' ' ORDER BY id) FROM t"), before);
        // Still pending after the rollback, which the second round needs.
        EXPECT_EQ(t.pending().size(), 2);
    }
}

TEST_F(QueryCursor, RowBufferingWritesOnLeavingAndStaysOnARowThatFails)
{
    t.setBuffering(Buffering::Row);
    t.set("nombre", "AA");
    t.next();
    t.set("nombre", "BB");
    // Reading again counts as leaving the row, so BB is written first; the cursor then starts at
    // id 3.
    t.requery({{"desde", 2}});
    EXPECT_EQ(stored(), "1AA 2BB 3C 4D");

    t.set("nombre", "DEMASIADO");
    EXPECT_THROW(t.next(), db::Error);
    EXPECT_EQ(t["id"], 3);
    EXPECT_TRUE(t.hasPending());
}

TEST_F(QueryCursor, ARowWhoseDeletionIsRefusedComesBackAndCanBeLeft)
{
    given("ALTER TABLE t ADD FOREIGN KEY (padre) REFERENCES t");
    t.setBuffering(Buffering::Row);
    // Row 2 refers to row 1, so the server refuses. With row buffering the deletion is sent at
    // once and erase itself throws.
    EXPECT_THROW(t.erase(), db::Error);
    // Moving on would throw again if the refused deletion were still pending.
    EXPECT_TRUE(t.next());
    EXPECT_EQ(listed(t, "id"), "1 2 3 4");
}

TEST_F(QueryCursor, AnotherFillJoinsAsItCameAndADifferentOneIsCopiedByName)
{
    // Often enough for an index, which must not outlive the new rows.
    for (int time = 0; time < 5; ++time)
        EXPECT_EQ(t.rowsWhere({{"nombre", "C"}}).size(), 1);
    // Has the same columns as the cursor's own query, unlike the next fill, which lacks padre and
    // extra.
    t.appendFrom(connection->query("SELECT *, 'x' AS extra FROM t WHERE id > 2 ORDER BY id"));
    t.appendFrom(connection->query("SELECT id + 10 AS id, nombre FROM t WHERE id = 1"));
    EXPECT_EQ(listed(t, "id"), "1 2 3 4 3 4 11");
    EXPECT_EQ(t["id"], 11);
    // With table buffering the rows of both fills are pending, two and one.
    EXPECT_EQ(t.pending().size(), 3);
    EXPECT_EQ(t.rowsWhere({{"nombre", "C"}}).size(), 2);

    // Positions count from 0, so this is the second row with id 3, one of those just added. It was
    // pending already, so the revert below still counts three rows.
    t.goTo(4);
    t.set("nombre", "Z");
    // Writing one field of a joined row must not lose the others.
    EXPECT_EQ(t.find({{"nombre", "Z"}})["padre"], 2);
    EXPECT_EQ(t.find({{"id", 11}})["extra"], Value());

    EXPECT_EQ(t.revert(), 3);
    EXPECT_EQ(listed(t, "nombre"), "A B C D");
}

TEST_F(QueryCursor, RowsKeptDecodedShowWhatIsWrittenOverThemAndNoOtherCursorDoes)
{
    // One result shared by two cursors, so a write in either must not reach its values.
    const db::Result primeras =
        connection->query("SELECT * FROM t WHERE id <= 2 ORDER BY id").keepingDecoded();
    Cursor lote("lote");
    Cursor otro("otro");
    lote.assign(primeras);
    lote.appendFrom(connection->query("SELECT * FROM t WHERE id > 2 ORDER BY id").keepingDecoded());
    otro.assign(primeras);
    lote.setBuffering(Buffering::Table);
    EXPECT_EQ(listed(lote, "nombre"), "A B C D");

    // Row 2 comes from the first result and row 3 from the second, so both sources are written
    // over.
    for (const int id : {2, 3}) {
        lote.seek({{"id", id}});
        lote.set("nombre", "Z");
    }
    EXPECT_EQ(listed(lote, "nombre"), "A Z Z D");
    EXPECT_EQ(listed(otro, "nombre"), "A B") << "a cursor on the same rows";
    EXPECT_EQ(primeras.value(1, 1), "B");
    // Buffering was set after the fills, so only the two writes are undone and the appended rows
    // stay.
    EXPECT_EQ(lote.revert(), 2);
    EXPECT_EQ(listed(lote, "nombre"), "A B C D");
}

TEST_F(QueryCursor, AColumnFoundByItsNumberIsLookedForAgainInEachNewShape)
{
    const ColumnName nombre("NOMBRE");
    EXPECT_EQ(t[nombre], "A");
    // nombre moves from column 1 to column 0; a position kept from before would read the id, 2.
    t.fill(*connection, {"SELECT nombre, id FROM t WHERE id = 2"});
    EXPECT_EQ(t[nombre], "B");
    t.fill(*connection, {"SELECT id FROM t"});
    EXPECT_THROW(t[nombre], std::out_of_range);
}

TEST_F(QueryCursor, ARelationSurvivesARequeryOfEitherSide)
{
    Cursor hijos("hijos");
    hijos.fill(*connection, {"SELECT * FROM t ORDER BY id"});
    hijos.relateTo(t, {"padre=id"});
    t.next();
    hijos.requery();
    // The fresh rows begin with id 1, but the parent stands on 2, so the child goes to the first
    // row whose padre is 2.
    EXPECT_EQ(hijos["id"], 3);
    EXPECT_EQ(hijos.related().size(), 2);
    t.requery({{"desde", 2}});
    // The parent now stands on id 3, which no row has as padre.
    EXPECT_FALSE(hijos.hasCurrent());
}

} // namespace
} // namespace vask::test
