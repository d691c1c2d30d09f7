/*
 * Checks that HeapOptional acts like std::optional. It starts empty, takes a value, an optional or
 * nullopt by assignment, answers value_or and toOptional, and reset empties it. Copies, both
 * constructed and assigned, keep their own value after the original changes. Two HeapOptionals are
 * equal when both are empty or both hold equal values.
 */
#include "core/heap_optional.h"
#include "test_registry.h"

#include <QString>
#include <QTest>

class HeapOptionalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAndWritesLikeAnOptional()
    {
        HeapOptional<QString> value;
        QVERIFY(!value.has_value());
        QVERIFY(!value);
        QCOMPARE(value.value_or(QStringLiteral("fallback")), QStringLiteral("fallback"));
        QCOMPARE(value.toOptional(), std::nullopt);

        value = QStringLiteral("set");
        QVERIFY(value.has_value());
        QCOMPARE(*value, QStringLiteral("set"));
        QCOMPARE(value->size(), qsizetype(3));
        QCOMPARE(value.value_or(QStringLiteral("fallback")), QStringLiteral("set"));
        QCOMPARE(value.toOptional(), std::optional<QString>(QStringLiteral("set")));

        value = std::optional<QString>(QStringLiteral("from an optional"));
        QCOMPARE(*value, QStringLiteral("from an optional"));
        value = std::optional<QString>();
        QVERIFY(!value.has_value());
        value = QStringLiteral("again");
        value = std::nullopt;
        QVERIFY(!value.has_value());
        value = QStringLiteral("again");
        value.reset();
        QVERIFY(!value.has_value());
    }

    void aCopyHoldsItsOwnValue()
    {
        HeapOptional<QString> original(QStringLiteral("first"));
        HeapOptional<QString> copy(original);
        HeapOptional<QString> assigned;
        assigned = original;
        QVERIFY(copy == original);
        QVERIFY(assigned == original);
        *original = QStringLiteral("changed");
        QCOMPARE(*copy, QStringLiteral("first"));
        QCOMPARE(*assigned, QStringLiteral("first"));
        QVERIFY(!(copy == original));

        original.reset();
        // Copying an empty original empties the copy and makes the two equal, while the separately
        // assigned copy keeps its value.
        copy = original;
        QVERIFY(!copy.has_value());
        QVERIFY(copy == original);
        QCOMPARE(*assigned, QStringLiteral("first"));
    }

    void comparesPresenceAndValue()
    {
        const HeapOptional<QString> none;
        const HeapOptional<QString> a(QStringLiteral("a"));
        // Two empty values are equal, and an empty and a filled one differ whichever side the
        // empty one is on.
        QVERIFY(none == HeapOptional<QString>());
        QVERIFY(!(none == a));
        QVERIFY(!(a == none));
        QVERIFY(a == HeapOptional<QString>(QStringLiteral("a")));
        QVERIFY(!(a == HeapOptional<QString>(QStringLiteral("b"))));
    }
};

TALVO_TEST(HeapOptionalTest)
#include "tst_heap_optional.moc"
