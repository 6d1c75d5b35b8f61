#include "platform/NamedValues.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

/// The store of named values.
class TestNamedValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void Read_Missing_IsNothing();
    void Read_Empty_IsAValue();
    void Write_ThenRead_GivesTheText_data();
    void Write_ThenRead_GivesTheText();
    void Write_Twice_KeepsTheSecond();
    void Remove_TakesTheValue();
    void HandWritten_Values_AreReadWhole_data();
    void HandWritten_Values_AreReadWhole();
    void OwnStore_UsersFileComesFirst();
    void Read_FileThatIsNoStore_IsNothing();
};

static void WriteFile(const QString& name, const QByteArray& contents)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void TestNamedValues::Read_Missing_IsNothing()
{
    QTemporaryDir folder;

    QVERIFY(!NamedValues(folder.filePath("values.ini")).Read("ODBC/DBS32"));
    QVERIFY(!QFile::exists(folder.filePath("values.ini")));
}

void TestNamedValues::Read_Empty_IsAValue()
{
    QTemporaryDir folder;
    NamedValues values(folder.filePath("values.ini"));
    values.Write("ODBC/DBS32", "");

    QCOMPARE(values.Read("ODBC/DBS32"), std::optional<QString>(QString("")));
}

void TestNamedValues::Write_ThenRead_GivesTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("path") << "/var/lib/zelka/Dbs.mdb";
    QTest::newRow("address") << "postgresql://user:pass%20word@host:5432/dbs?sslmode=require";
    QTest::newRow("commas, quotes, semicolons") << "a,b;c\"d'e, f";
    QTest::newRow("blanks around") << "  text  ";
    QTest::newRow("other letters") << QString::fromUtf8("Größe 🛰");
    QTest::newRow("backslashes") << "C:\\data\\new\\Dbs.mdb";
    QTest::newRow("number") << "0042";
}

void TestNamedValues::Write_ThenRead_GivesTheText()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString file = folder.filePath("values.ini");
    NamedValues(file).Write("ODBC/DBS32", text);

    QCOMPARE(NamedValues(file).Read("ODBC/DBS32"), std::optional<QString>(text));
}

void TestNamedValues::Write_Twice_KeepsTheSecond()
{
    QTemporaryDir folder;
    NamedValues values(folder.filePath("values.ini"));
    values.Write("A/B", "one");
    values.Write("A/B", "two");
    values.Write("A/C", "three");

    QCOMPARE(values.Read("A/B"), std::optional<QString>("two"));
}

void TestNamedValues::Remove_TakesTheValue()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("values.ini");
    NamedValues values(file);
    values.Write("A/B", "one");
    values.Write("A/C", "two");

    values.Remove("A/B");

    QVERIFY(!NamedValues(file).Read("A/B"));
    QCOMPARE(NamedValues(file).Read("A/C"), std::optional<QString>("two"));
}

void TestNamedValues::HandWritten_Values_AreReadWhole_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("path") << QByteArray("DBS32=/data/Dbs.mdb") << "/data/Dbs.mdb";
    QTest::newRow("path with a comma") << QByteArray("DBS32=/data/a,b/Dbs.mdb") << "/data/a,b/Dbs.mdb";
    QTest::newRow("quoted") << QByteArray("DBS32=\"/data/a, b/Dbs.mdb\"") << "/data/a, b/Dbs.mdb";
}

void TestNamedValues::HandWritten_Values_AreReadWhole()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QTemporaryDir folder;
    WriteFile(folder.filePath("values.ini"), "[ODBC]\n" + line + "\n");

    QCOMPARE(NamedValues(folder.filePath("values.ini")).Read("ODBC/DBS32"), std::optional<QString>(text));
}

void TestNamedValues::OwnStore_UsersFileComesFirst()
{
    QTemporaryDir users;
    QTemporaryDir machines;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, users.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machines.path());
    QVERIFY(QDir(machines.path()).mkdir("Zelka"));
    WriteFile(machines.filePath("Zelka/NamedValues.ini"), "[A]\nB=machine\nC=machine\n");
    NamedValues().Write("A/B", "user");

    const NamedValues values;

    QCOMPARE(values.Read("A/B"), std::optional<QString>("user"));
    QCOMPARE(values.Read("A/C"), std::optional<QString>("machine"));
    QVERIFY(QFile::exists(users.filePath("Zelka/NamedValues.ini")));
}

void TestNamedValues::Read_FileThatIsNoStore_IsNothing()
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("values.ini"), QByteArray(4096, '\0'));

    QVERIFY(!NamedValues(folder.filePath("values.ini")).Read("ODBC/DBS32"));
}

QTEST_GUILESS_MAIN(TestNamedValues)
#include "TestNamedValues.moc"
