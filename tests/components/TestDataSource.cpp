#include "components/hvxdb/HvxAdministration.h"

#include <QTest>

/// Sources as texts.
class TestDataSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void IsServerSource_Url_True_data();
    void IsServerSource_Url_True();
    void ShownSource_Password_IsMasked_data();
    void ShownSource_Password_IsMasked();
};

void TestDataSource::IsServerSource_Url_True_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("isServer");
    QTest::newRow("postgresql") << "postgresql://host/dbs32" << true;
    QTest::newRow("short") << "postgres://host/dbs32" << true;
    QTest::newRow("file") << "/srv/Dbs.mdb" << false;
    QTest::newRow("odd file") << "/srv/postgresql://Dbs.mdb" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestDataSource::IsServerSource_Url_True()
{
    QFETCH(QString, source);
    QFETCH(bool, isServer);

    QCOMPARE(IsServerSource(source), isServer);
}

void TestDataSource::ShownSource_Password_IsMasked_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("file") << "/srv/a:b@c.mdb"
                          << "/srv/a:b@c.mdb";
    QTest::newRow("no password") << "postgresql://host/dbs32"
                                 << "postgresql://host/dbs32";
    QTest::newRow("user alone") << "postgresql://eva@host/dbs32"
                                << "postgresql://eva@host/dbs32";
    QTest::newRow("port") << "postgresql://host:5432/dbs32"
                          << "postgresql://host:5432/dbs32";
    QTest::newRow("password") << "postgresql://eva:top@host:5432/dbs32"
                              << "postgresql://eva:***@host:5432/dbs32";
    QTest::newRow("short scheme") << "postgres://eva:top@host/dbs32"
                                  << "postgres://eva:***@host/dbs32";
    QTest::newRow("empty password") << "postgresql://eva:@host/dbs32"
                                    << "postgresql://eva:***@host/dbs32";
    QTest::newRow("no user") << "postgresql://:top@host/dbs32"
                             << "postgresql://:***@host/dbs32";
    QTest::newRow("colon") << "postgresql://eva:to:p@host/dbs32"
                           << "postgresql://eva:***@host/dbs32";
    QTest::newRow("at sign") << "postgresql://eva:t@p@host/dbs32"
                             << "postgresql://eva:***@host/dbs32";
    QTest::newRow("slash") << "postgresql://eva:t/p@host/dbs32"
                           << "postgresql://eva:***@host/dbs32";
    QTest::newRow("question mark") << "postgresql://eva:12?p@host/dbs32"
                                   << "postgresql://eva:***@host/dbs32";
    QTest::newRow("several hosts") << "postgresql://eva:top@a:1,b:2/dbs32"
                                   << "postgresql://eva:***@a:1,b:2/dbs32";
    QTest::newRow("parameter") << "postgresql://host/dbs32?user=eva&password=top&connect_timeout=3"
                               << "postgresql://host/dbs32?user=eva&password=***&connect_timeout=3";
    QTest::newRow("key's password") << "postgresql://host/dbs32?sslpassword=top"
                                    << "postgresql://host/dbs32?sslpassword=***";
}

void TestDataSource::ShownSource_Password_IsMasked()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);

    QCOMPARE(ShownSource(source), shown);
}

QTEST_GUILESS_MAIN(TestDataSource)
#include "TestDataSource.moc"
