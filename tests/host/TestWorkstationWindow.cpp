#include "browser/T4ZelkaBrowser.h"
#include "components/hvxdb/HvxAdministration.h"
#include "host/workstation/ConsolePanel.h"
#include "host/workstation/TargetPanel.h"
#include "host/workstation/WorkstationWindow.h"
#include "support/ComponentVersion.h"
#include "tests/components/DatabaseFixture.h"
#include "tests/support/ModalForms.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ScriptedNetwork.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

/// The operator's window around the control, on a real database.
class TestWorkstationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void Start_Database_ShowsItsNodes();
    void Start_FirstRun_OpensTheDatabaseTab();
    void Start_FirstRun_OffersManagers();
    void Start_DirectTabKept_OpensIt();
    void Start_NoDatabase_WorksDirectOnly();
    void Start_WhenPainted_RunsOnce();
    void Start_Done_KeyboardMovesInTheTree();
    void DatabaseText_UrlWithPassword_HidesIt();
    void Select_Node_PanelShowsItsTarget();
    void Select_Root_PanelTellsThereIsNone();
    void TypeTarget_Read_PanelShowsIt();
    void Send_NodeSelected_AsksIt();
    void Send_OtherNodeSelectedMeanwhile_AsksTheFirst();
    void Close_WhileAReplyIsWaitedFor_EndsTheWait();
    void AccessKeys_OfThePanels_BelongToNothingElse();
    void Settings_Changed_AreKeptForTheNextRun_data();
    void Settings_Changed_AreKeptForTheNextRun();
    void Settings_ChangedInTheControl_ShowInTheMenu();
    void RefreshTimer_RunWithoutDatabase_StaysAsItWas();
    void Place_Kept_ComesBack();
    void Place_Default_IsNotStored();
    void About_Opened_TellsVersionAndDatabase();
    void About_Version_ShowsTheRegisteredOne();
    void Quit_Chosen_ClosesTheWindow();

private:
    void Open(const QString& source, WorkstationWindow::Place place = WorkstationWindow::Place::Kept);
    void CloseAndOpen();
    [[nodiscard]] QAction& Menu(const char* name) const
    {
        return *m_window->findChild<QAction*>(QLatin1String(name));
    }
    template <typename Widget>
    [[nodiscard]] Widget& Child(const char* name) const
    {
        return *m_window->findChild<Widget*>(QLatin1String(name));
    }
    void ClickEntry(const QModelIndex& entry) const;
    void ClickNode(int row) const
    {
        const QAbstractItemModel* nodes = Child<QAbstractItemView>("tvwNodesTree").model();
        ClickEntry(nodes->index(row, 0, nodes->index(0, 0)));
    }

    std::unique_ptr<DatabaseFixture> m_database;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<WorkstationWindow> m_window;
    std::unique_ptr<RecordingPresenter> m_boxes;
    std::unique_ptr<ScriptedNetwork> m_network;
};

void TestWorkstationWindow::init()
{
    m_database = std::make_unique<DatabaseFixture>();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_settings =
        std::make_unique<QSettings>(m_folder->filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    m_boxes = std::make_unique<RecordingPresenter>();
    m_network = std::make_unique<ScriptedNetwork>();
    RegisterHvxDatabase();
}

void TestWorkstationWindow::cleanup()
{
    m_window.reset();
    m_network.reset();
    m_boxes.reset();
    m_settings.reset();
    SetDataSource(QString());
}

void TestWorkstationWindow::Open(const QString& source, WorkstationWindow::Place place)
{
    SetDataSource(source);
    m_window = std::make_unique<WorkstationWindow>(*m_settings, source, place);
    m_window->show();
    m_window->Start();
}

void TestWorkstationWindow::CloseAndOpen()
{
    QVERIFY(m_window->close());
    m_window.reset();
    m_settings =
        std::make_unique<QSettings>(m_folder->filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    Open(m_database->Source());
}

void TestWorkstationWindow::ClickEntry(const QModelIndex& entry) const
{
    auto& view = Child<QAbstractItemView>("tvwNodesTree");
    view.scrollTo(entry);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(entry).center());
    QCoreApplication::processEvents();
}

void TestWorkstationWindow::Start_Database_ShowsItsNodes()
{
    Open(m_database->Source());

    const QAbstractItemModel* nodes = Child<QAbstractItemView>("tvwNodesTree").model();
    QCOMPARE(nodes->rowCount(nodes->index(0, 0)), 3);
    QCOMPARE(m_window->DatabaseText(), m_database->Source());
    QVERIFY(m_window->windowTitle().contains(m_database->Source()));
}

void TestWorkstationWindow::Start_FirstRun_OpensTheDatabaseTab()
{
    Open(m_database->Source());

    QCOMPARE(Child<QTabWidget>("tabMain").currentIndex(), 0);
    QVERIFY(!Menu("mnuStartDirect").isChecked());
}

void TestWorkstationWindow::Start_FirstRun_OffersManagers()
{
    Open(m_database->Source());

    QVERIFY(Child<QAbstractButton>("cmdDatabaseManage").isVisible());
    QVERIFY(Menu("mnuManageVisible").isChecked());
}

void TestWorkstationWindow::Start_DirectTabKept_OpensIt()
{
    Open(m_database->Source());
    Menu("mnuStartDirect").trigger();

    CloseAndOpen();

    QCOMPARE(Child<QTabWidget>("tabMain").currentIndex(), 1);
    QVERIFY(Menu("mnuStartDirect").isChecked());
}

void TestWorkstationWindow::Start_NoDatabase_WorksDirectOnly()
{
    Open(m_folder->filePath(QStringLiteral("missing.mdb")));

    QVERIFY(!Child<QTabWidget>("tabMain").isTabEnabled(0));
    QVERIFY(!Menu("mnuRefreshTimer").isEnabled());
    QCOMPARE(m_window->DatabaseText(), QStringLiteral("No database, direct targets only"));
}

void TestWorkstationWindow::Start_WhenPainted_RunsOnce()
{
    SetDataSource(m_database->Source());
    m_window = std::make_unique<WorkstationWindow>(*m_settings, m_database->Source());
    m_window->StartWhenPainted();
    QVERIFY(!m_window->Control());

    m_window->show();
    QTRY_VERIFY(m_window->Control());
    const T4ZelkaBrowser* control = m_window->Control();
    m_window->update();
    m_window->Start();
    QCoreApplication::processEvents();

    QCOMPARE(m_window->Control(), control);
    QCOMPARE(m_window->findChildren<T4ZelkaBrowser*>().size(), 1);
}

void TestWorkstationWindow::Start_Done_KeyboardMovesInTheTree()
{
    Open(m_database->Source());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QTest::keyClick(m_window->windowHandle(), Qt::Key_Down);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Down);
    QCoreApplication::processEvents();

    QVERIFY(!m_window->Panel().Target().isEmpty());
}

void TestWorkstationWindow::DatabaseText_UrlWithPassword_HidesIt()
{
    SetDataSource(m_database->Source());
    m_window = std::make_unique<WorkstationWindow>(
        *m_settings, QStringLiteral("postgresql://anna:secret@server:5432/hvx"));
    m_window->show();
    m_window->Start();

    QCOMPARE(m_window->DatabaseText(), QStringLiteral("postgresql://anna@server:5432/hvx"));
    QVERIFY(!m_window->windowTitle().contains(QStringLiteral("secret")));
}

void TestWorkstationWindow::Select_Node_PanelShowsItsTarget()
{
    Open(m_database->Source());

    ClickNode(0);

    QCOMPARE(m_window->Panel().Target(),
             QStringLiteral("WP=SOCKET,HOST=gateway-2,WP=BUST4,ID=7,WP=NET4,ADDR=4094"));
}

void TestWorkstationWindow::Select_Root_PanelTellsThereIsNone()
{
    Open(m_database->Source());
    ClickNode(0);

    ClickEntry(Child<QAbstractItemView>("tvwNodesTree").model()->index(0, 0));

    QVERIFY(m_window->Panel().Target().isEmpty());
    QVERIFY(Child<QLabel>("lblState").text().startsWith(QStringLiteral("There is no valid target.")));
}

void TestWorkstationWindow::TypeTarget_Read_PanelShowsIt()
{
    Open(m_database->Source());

    auto& target = Child<QLineEdit>("txtTarget");
    target.clear();
    QTest::keyClicks(&target, QStringLiteral("wp=bust4,id=254"));
    QTest::mouseClick(&Child<QAbstractButton>("cmdReadTarget"), Qt::LeftButton);

    QCOMPARE(m_window->Panel().Target(), QStringLiteral("WP=BUST4,ID=254"));
}

void TestWorkstationWindow::Send_NodeSelected_AsksIt()
{
    Open(m_database->Source());
    m_network->OnSend = [](const QString&, const QString&) { return QStringLiteral("Tower"); };
    QVERIFY(!Child<QAbstractButton>("cmdSend").isEnabled());

    ClickNode(0);
    QTest::mouseClick(&Child<QAbstractButton>("cmdSend"), Qt::LeftButton);

    QVERIFY(m_network->Calls.contains(QStringLiteral("Open ") + m_window->Panel().Target()));
    QVERIFY(Child<QPlainTextEdit>("txtLog").toPlainText().endsWith(QStringLiteral("< Tower")));
}

void TestWorkstationWindow::Send_OtherNodeSelectedMeanwhile_AsksTheFirst()
{
    Open(m_database->Source());
    ClickNode(0);
    const QString first = m_window->Panel().Target();
    m_network->OnSend = [this](const QString&, const QString&) {
        ClickNode(1);
        return QStringLiteral("Tower");
    };

    const std::optional<NodeTalk::Answer> answer = m_window->Console().Send(QStringLiteral("40"));

    QVERIFY(answer && answer->good);
    QVERIFY(m_window->Panel().Target() != first);
    QCOMPARE(m_network->Calls.filter(QStringLiteral("Open")), QStringList{QStringLiteral("Open ") + first});
}

void TestWorkstationWindow::Close_WhileAReplyIsWaitedFor_EndsTheWait()
{
    Open(m_database->Source());
    ClickNode(0);
    m_network->OnSend = [this](const QString&, const QString&) {
        m_window->close();
        if (m_network->Calls.contains(QStringLiteral("Close")))
            ScriptedNetwork::Raise(QStringLiteral("Closed"));
        return QStringLiteral("Tower");
    };

    const std::optional<NodeTalk::Answer> answer = m_window->Console().Send(QStringLiteral("40"));

    QVERIFY(answer && !answer->good);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_network->Connections, 0);
}

void TestWorkstationWindow::AccessKeys_OfThePanels_BelongToNothingElse()
{
    Open(m_database->Source());
    QStringList texts;
    for (const QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : m_window->findChildren<QLabel*>()) {
        if (label->buddy())
            texts << label->text();
    }
    for (const QMenu* menu : m_window->menuBar()->findChildren<QMenu*>())
        texts << menu->title();
    QHash<QKeySequence, int> uses;
    for (const QString& text : std::as_const(texts))
        ++uses[QKeySequence::mnemonic(text)];

    const QStringList ours{"Read Tar&get", "Cop&y",      "Re&quest:",  "Se&nd",
                           "&Disconnect",  "Copy Te&xt", "Clear &Text"};
    for (const QString& text : ours) {
        QVERIFY2(texts.contains(text), qUtf8Printable(text));
        QVERIFY2(uses.value(QKeySequence::mnemonic(text)) == 1, qUtf8Printable(text));
    }
}

void TestWorkstationWindow::Settings_Changed_AreKeptForTheNextRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("property");
    QTest::newRow("automatic refresh") << "mnuRefreshTimer"
                                       << "RefreshTimer";
    QTest::newRow("refresh button") << "mnuRefreshVisible"
                                    << "RefreshVisible";
    QTest::newRow("manage button") << "mnuManageVisible"
                                   << "ManageVisible";
    QTest::newRow("first tab") << "mnuStartDirect"
                               << "BrowserTabIndex";
}

void TestWorkstationWindow::Settings_Changed_AreKeptForTheNextRun()
{
    QFETCH(QString, action);
    QFETCH(QString, property);
    Open(m_database->Source());
    const QVariant before = m_window->Control()->property(qPrintable(property));

    Menu(qPrintable(action)).trigger();
    const QVariant changed = m_window->Control()->property(qPrintable(property));
    CloseAndOpen();

    QVERIFY(changed != before);
    QCOMPARE(m_window->Control()->property(qPrintable(property)), changed);

    Menu(qPrintable(action)).trigger();
    CloseAndOpen();
    QCOMPARE(m_window->Control()->property(qPrintable(property)), before);
}

void TestWorkstationWindow::Settings_ChangedInTheControl_ShowInTheMenu()
{
    Open(m_database->Source());

    m_window->Control()->SetRefreshVisible(false);
    m_window->Control()->SetManageVisible(false);
    m_window->Control()->SetRefreshTimer(true);
    m_window->Control()->SetBrowserTabIndex(1);

    QVERIFY(!Menu("mnuRefreshVisible").isChecked());
    QVERIFY(!Menu("mnuManageVisible").isChecked());
    QVERIFY(Menu("mnuRefreshTimer").isChecked());
    QVERIFY(Menu("mnuStartDirect").isChecked());
}

void TestWorkstationWindow::RefreshTimer_RunWithoutDatabase_StaysAsItWas()
{
    Open(m_database->Source());
    Menu("mnuRefreshTimer").trigger();
    QVERIFY(m_window->close());

    Open(m_folder->filePath(QStringLiteral("missing.mdb")));
    QVERIFY(!m_window->Control()->RefreshTimer());
    CloseAndOpen();

    QVERIFY(m_window->Control()->RefreshTimer());
}

void TestWorkstationWindow::Place_Kept_ComesBack()
{
    Open(m_database->Source());
    m_window->resize(777, 555);
    QCoreApplication::processEvents();

    CloseAndOpen();

    QCOMPARE(m_window->size(), QSize(777, 555));
}

void TestWorkstationWindow::Place_Default_IsNotStored()
{
    Open(m_database->Source(), WorkstationWindow::Place::Default);

    QVERIFY(m_window->close());

    QVERIFY(!m_settings->childGroups().contains(QStringLiteral("Windows")));
    QVERIFY(m_settings->childGroups().contains(QStringLiteral("Browser")));
}

void TestWorkstationWindow::About_Opened_TellsVersionAndDatabase()
{
    Open(m_database->Source());
    QStringList texts;
    QTimer::singleShot(0, this, [&texts] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(about);
        const QList<QLabel*> labels = about->findChildren<QLabel*>();
        for (const QLabel* label : labels)
            texts << label->text();
        QTest::keyClick(about, Qt::Key_Return);
    });

    Menu("mnuAbout").trigger();

    QVERIFY(texts.contains(QStringLiteral("Zelka Workstation")));
    QVERIFY(texts.contains(QStringLiteral(ZELKA_VERSION)));
    QVERIFY(texts.contains(QString::fromLatin1(qVersion())));
    QVERIFY(texts.contains(m_database->Source()));
}

void TestWorkstationWindow::About_Version_ShowsTheRegisteredOne()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder->path());
    RegisterControl(QStringLiteral("/gone/libzelkabrowser.so.4"));
    Open(m_database->Source());
    QString version;
    ModalForms::InNextDialog([&version](QDialog& about) {
        ModalForms::InNextDialog([&version](QDialog& splash) {
            version = ModalForms::FindIn<QLabel>(splash, "lblVersion").text();
            splash.accept();
        });
        ModalForms::ClickIn(about, "cmdVersion");
        about.accept();
    });

    Menu("mnuAbout").trigger();

    QCOMPARE(version, QStringLiteral("Version No Version Info available!"));
}

void TestWorkstationWindow::Quit_Chosen_ClosesTheWindow()
{
    Open(m_database->Source());

    Menu("mnuQuit").trigger();

    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestWorkstationWindow)
#include "TestWorkstationWindow.moc"
