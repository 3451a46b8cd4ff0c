/*
 * Drives QueltCloudClient's login, site-report upload, device removal, site-information and
 * product-list calls against one CloudPeer process, then checks both the code each call returns
 * and the requests the peer recorded. initTestCase starts the peer and registers the user
 * installer/s3cret before any case runs. Before each case, init logs out and moves the peer to
 * fresh ports. A case then calls scriptCase (or loginAs) to clear the peer, set where the probe
 * points and script the operation's answer, makes one client call, and filters the peer's request
 * records by operation. The peer, the client's static login state, the time-out override and the
 * CORDANE_CLOUD_* environment variables are shared by every case, so each case resets what it
 * changes.
 */
#include "QueltCloudClient.h"
#include "cloud_peer.h"

#include <QtTest>
#include "TestRegistry.h"

// The cloud service client against our local peer on loopback.
class TestCloudClient : public QObject
{
    Q_OBJECT

private:
    // The one peer for the whole program; its destructor stops the process and resets the client's
    // extra CA certificates and time-out override.
    CloudPeer peer;

    // Replies larger than any the service sends; the client reads 16 MiB at most.
    static constexpr int Oversized = 20 * 1024 * 1024;

    // Gives the action word for peer.script, so the control line reads e.g. "script upload
    // action=answer size=20971520 framing=length", since 20 * 1024 * 1024 = 20971520.
    static QByteArray oversized(const QByteArray &framing)
    {
        return "answer size=" + QByteArray::number(Oversized) + " framing=" + framing;
    }

    // Scripts the probe and the operation for one case; an empty operation action leaves the
    // peer's own answer. "mute" sends the probe or the operation to the peer's mute port, for the
    // client's time-out, which then needs no request to reach the peer.
    void scriptCase(const QByteArray &operation, const QByteArray &probeAction, int status, const QByteArray &body,
                    const QByteArray &action)
    {
        // QVERIFY here returns from this helper only; the failure is still recorded for the
        // running case.
        QVERIFY(peer.control("clear"));
        // "refused" points the probe at loopback port 1, which nothing listens on; every other
        // probe action keeps the peer's own probe port.
        peer.reachInternet(probeAction != "refused");
        // QByteArray("") is empty but not null, so peer.script adds a "body=" with nothing after
        // it and the probe answers 200 with zero bytes.
        if (probeAction == "empty")
            QVERIFY(peer.script("probe", 200, QByteArray(""), "answer"));
        else if (probeAction == "error-page")
            QVERIFY(peer.script("probe", 404, "<html>not found</html>", "answer"));
        else if (probeAction == "mute")
            peer.muteProbe();
        // A muted operation needs no script because no request reaches the peer; otherwise a
        // script is sent only when the row differs from the defaults (status 0, null body, empty
        // action), so such rows get the peer's own answer.
        if (action == "mute")
            peer.muteService();
        else if (status || !body.isNull() || !action.isEmpty())
            QVERIFY(peer.script(operation, status, body, action));
        // Drops any request records already read, so the case's later takeRequestsOf sees only the
        // client call's requests.
        peer.takeRequests();
    }

    // The requests of the operation the peer received since the last call.
    QList<PeerRequest> takeRequestsOf(const QString &operation)
    {
        // peer.takeRequests already keeps only requests on the current ports; this also drops the
        // probe's requests and those of other operations.
        QList<PeerRequest> taken;
        for (const PeerRequest &request : peer.takeRequests())
            if (request.operation == operation)
                taken.append(request);
        return taken;
    }

    // Columns shared by every case that goes through scriptCase: probe action, HTTP status (0 for
    // the peer's default), body (null for none) and operation action (empty for a plain answer).
    static void addCaseColumns()
    {
        QTest::addColumn<QByteArray>("probe");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("action");
    }

    // Logs in through a real exchange and requires result 1; the login state lives on in the
    // static client state after this local client is gone, which removal cases rely on.
    void loginAs(const QString &username, const QString &password)
    {
        QVERIFY(peer.control("clear"));
        peer.reachInternet(true);
        QueltCloudClient client;
        QCOMPARE(int(client.LoginToServer(username, password)), 1);
        // Drains the login's own request so it is not counted as the case's.
        peer.takeRequests();
    }

private slots:
    // Registers the credentials that the peer's unscripted login answer accepts: "s3cret" gives 1
    // and "guess" gives 2 in login_data.
    void initTestCase()
    {
        QVERIFY(peer.start());
        QVERIFY(peer.control("user installer s3cret"));
    }

    // Each case on new ports: a request the case before gave up on may reach the peer late.
    void init()
    {
        // Clears any login left by the case before; muteService and muteProbe shorten the
        // time-outs, so the normal wait is set back here too.
        QueltCloudClient::Logout();
        QueltCloudClient::SetTimeoutOverride(CloudPeer::AnswerTimeoutMs);
        QVERIFY(peer.listenAnew());
    }

    // Results as the rows show: 1 verified, 2 refused or failed exchange, 3 no internet; posted is
    // false wherever the probe fails or the service is muted.
    void login_data()
    {
        addCaseColumns();
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("posted");
        QTest::newRow("verified") << QByteArray() << 0 << QByteArray() << QByteArray() << "s3cret" << 1 << true;
        QTest::newRow("wrong password") << QByteArray() << 0 << QByteArray() << QByteArray() << "guess" << 2 << true;
        // Only an exact "ok" with a success status verifies: a trailing line feed, upper case or
        // status 500 each give 2.
        QTest::newRow("ok with line feed") << QByteArray() << 200 << QByteArray("ok\n") << QByteArray() << "s3cret" << 2 << true;
        QTest::newRow("ok in upper case") << QByteArray() << 200 << QByteArray("OK") << QByteArray() << "s3cret" << 2 << true;
        QTest::newRow("ok with bad status") << QByteArray() << 500 << QByteArray("ok") << QByteArray() << "s3cret" << 2 << true;
        QTest::newRow("time-out") << QByteArray() << 0 << QByteArray() << QByteArray("mute") << "s3cret" << 2 << false;
        QTest::newRow("connection closed") << QByteArray() << 0 << QByteArray() << QByteArray("close") << "s3cret" << 2 << true;
        QTest::newRow("oversized ok") << QByteArray() << 200 << QByteArray("ok") << oversized("length") << "s3cret" << 2 << true;
        // A probe answer with zero bytes or no answer counts as no internet (3), but a 404 page
        // from the probe still counts as a connection, so that row logs in with 1.
        QTest::newRow("no internet") << QByteArray("refused") << 0 << QByteArray() << QByteArray() << "s3cret" << 3 << false;
        QTest::newRow("probe without bytes") << QByteArray("empty") << 0 << QByteArray() << QByteArray() << "s3cret" << 3 << false;
        QTest::newRow("probe time-out") << QByteArray("mute") << 0 << QByteArray() << QByteArray() << "s3cret" << 3 << false;
        QTest::newRow("probe error page") << QByteArray("error-page") << 0 << QByteArray() << QByteArray() << "s3cret" << 1 << true;
    }

    void login()
    {
        QFETCH(QByteArray, probe);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(QString, password);
        QFETCH(int, result);
        QFETCH(bool, posted);
        scriptCase("login", probe, status, body, action);

        QueltCloudClient client;
        QCOMPARE(int(client.LoginToServer("installer", password)), result);
        // The static login state must follow the result: logged in only after a 1.
        QCOMPARE(QueltCloudClient::IsLoggedIn(), result == 1);

        // Sent once, also when the server closes the connection without an answer.
        const QList<PeerRequest> posts = takeRequestsOf("login");
        QCOMPARE(posts.size(), posted ? 1 : 0);
        if (!posted)
            return;
        // Expected form: operation with no content type, then username typed "text", then password
        // typed "password" with a plain form-data disposition.
        const PeerRequest &post = posts.first();
        QCOMPARE(post.method, QString("POST"));
        QCOMPARE(post.path, QString("/sites/all/modules/quelt/lib/service_installer.php"));
        QCOMPARE(post.parts.size(), 3);
        QCOMPARE(post.parts[0].name, QString("operation"));
        QCOMPARE(post.parts[0].body, QByteArray("login"));
        QCOMPARE(post.parts[0].contentType, QString());
        QCOMPARE(post.parts[1].name, QString("username"));
        QCOMPARE(post.parts[1].contentType, QString("text"));
        QCOMPARE(post.parts[1].body, QByteArray("installer"));
        QCOMPARE(post.parts[2].name, QString("password"));
        QCOMPARE(post.parts[2].contentType, QString("password"));
        QCOMPARE(post.parts[2].body, password.toLatin1());
        QCOMPARE(post.parts[2].disposition, QString("form-data; name=\"password\""));
    }

    // A failed login logs out and forgets the password but keeps the user name; without a login
    // a device removal sends nothing.
    void loginState()
    {
        loginAs("installer", "s3cret");
        QCOMPARE(QueltCloudClient::GetLoggedUsername(), QString("installer"));

        QueltCloudClient client;
        // A wrong login as another user gives 2 and logs out, yet the stored user name stays
        // "installer" from the earlier success.
        QCOMPARE(int(client.LoginToServer("intruder", "guess")), 2);
        QVERIFY(!QueltCloudClient::IsLoggedIn());
        QCOMPARE(QueltCloudClient::GetLoggedUsername(), QString("installer"));
        // Drops the failed login's post so the next check sees only what the removal sent.
        peer.takeRequests();
        // 8 is the client's wrong-credentials code; the call returns it without any request
        // reaching the peer.
        QCOMPARE(int(client.DeleteDeviceFromCloud("CODE0001")), 8);
        QVERIFY(peer.takeRequests().isEmpty());

        loginAs("installer", "s3cret");
        // Logout also keeps the user name while ending the login.
        QueltCloudClient::Logout();
        QCOMPARE(QueltCloudClient::GetLoggedUsername(), QString("installer"));
        QCOMPARE(int(client.DeleteDeviceFromCloud("CODE0001")), 8);
        QVERIFY(peer.takeRequests().isEmpty());
    }

    // Results 4 done, 5 general error, 6 time-out; unlike login, the upload is tried even when the
    // probe finds no internet.
    void upload_data()
    {
        addCaseColumns();
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("filled in") << QByteArray() << 0 << QByteArray() << QByteArray() << 4 << true;
        QTest::newRow("without internet still tried") << QByteArray("refused") << 0 << QByteArray() << QByteArray() << 4 << true;
        QTest::newRow("redirect") << QByteArray() << 302 << QByteArray("moved") << QByteArray() << 5 << false;
        QTest::newRow("server error") << QByteArray() << 500 << QByteArray("broken") << QByteArray() << 5 << false;
        QTest::newRow("time-out") << QByteArray() << 0 << QByteArray() << QByteArray("mute") << 6 << false;
        QTest::newRow("connection closed") << QByteArray() << 0 << QByteArray() << QByteArray("close") << 5 << false;
        QTest::newRow("oversized answer") << QByteArray() << 0 << QByteArray() << oversized("length") << 5 << false;
        QTest::newRow("oversized answer without length") << QByteArray() << 0 << QByteArray() << oversized("close") << 5 << false;
    }

    void upload()
    {
        QFETCH(QByteArray, probe);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(int, result);
        QFETCH(bool, replaced);
        scriptCase("upload", probe, status, body, action);
        // The successful rows expect the answer to hold the report with no GIVE_ME placeholder
        // left.
        QVERIFY(peer.control("fill SiteId=4711"));

        // The trailing CR LF and the non-ASCII byte 0xE9 check that the file part carries the
        // report byte for byte.
        const QByteArray report = "<?xml version=\"1.0\"?>\n<SiteReport><GeneralInfo><Site><Id>"
                                  "**GIVE_ME_PARAMETER_VALUE**</Id></Site></GeneralInfo></SiteReport>\r\n\xe9";
        // A marker value that shows whether a failed upload touched the answer.
        QByteArray answer = "left alone";
        QueltCloudClient client;
        QCOMPARE(int(client.UploadSiteReport(report, answer)), result);
        if (replaced)
            QVERIFY2(answer.contains("<SiteReport>") && !answer.contains("GIVE_ME"), answer.constData());
        else
            QCOMPARE(answer, QByteArray("left alone"));

        const QList<PeerRequest> requests = takeRequestsOf("upload");
        // Only a muted operation sends nothing; a refused probe still leads to one upload request.
        QCOMPARE(requests.size(), action == "mute" ? 0 : 1);
        if (requests.isEmpty())
            return;
        // The second part is the report sent as a file named Report.xml with type text/plain.
        QCOMPARE(requests[0].parts.size(), 2);
        QCOMPARE(requests[0].parts[1].name, QString("fileToUpload"));
        QCOMPARE(requests[0].parts[1].fileName, QString("Report.xml"));
        QCOMPARE(requests[0].parts[1].contentType, QString("text/plain"));
        QCOMPARE(requests[0].parts[1].body, report);
    }

    // Results: 4 removed, 9 only for the exact wrong-device answer (a trailing line feed gives 5),
    // 8 for wrong credentials, 7 no internet and 5 otherwise. Status 500 with "ok" still counts as
    // removed while 302 with "ok" does not, and the time-out gives 5 here, not 6.
    void deleteDevice_data()
    {
        addCaseColumns();
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("posted");
        QTest::newRow("removed") << QByteArray() << 0 << QByteArray() << QByteArray() << 4 << true;
        QTest::newRow("wrong device code") << QByteArray() << 200 << QByteArray("ko\nERROR WRONG ID DEVICE") << QByteArray() << 9 << true;
        QTest::newRow("wrong code with line feed") << QByteArray() << 200 << QByteArray("ko\nERROR WRONG ID DEVICE\n") << QByteArray() << 5 << true;
        QTest::newRow("wrong credentials") << QByteArray() << 200 << QByteArray("ko\nERROR WRONG USERNAME OR PASSWORD") << QByteArray() << 8 << true;
        QTest::newRow("error status with ok") << QByteArray() << 500 << QByteArray("ok") << QByteArray() << 4 << true;
        QTest::newRow("redirect with ok") << QByteArray() << 302 << QByteArray("ok") << QByteArray() << 5 << true;
        QTest::newRow("other answer") << QByteArray() << 200 << QByteArray("done") << QByteArray() << 5 << true;
        QTest::newRow("time-out") << QByteArray() << 0 << QByteArray() << QByteArray("mute") << 5 << false;
        QTest::newRow("connection closed") << QByteArray() << 0 << QByteArray() << QByteArray("close") << 5 << true;
        QTest::newRow("oversized ok") << QByteArray() << 200 << QByteArray("ok") << oversized("close") << 5 << true;
        QTest::newRow("no internet") << QByteArray("refused") << 0 << QByteArray() << QByteArray() << 7 << false;
    }

    void deleteDevice()
    {
        QFETCH(QByteArray, probe);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(int, result);
        QFETCH(bool, posted);
        // Logs in first, since without a login a removal sends nothing; this must come before
        // scriptCase, as loginAs also clears the peer and would wipe the case's scripts.
        loginAs("installer", "s3cret");
        scriptCase("delete_device", probe, status, body, action);

        QueltCloudClient client;
        // The code holds É as UTF-8 (C3 89); it is expected on the wire as the single Latin-1 byte
        // 0xC9.
        QCOMPARE(int(client.DeleteDeviceFromCloud(QString::fromUtf8("ABCD\xc3\x89" "1234"))), result);

        const QList<PeerRequest> posts = takeRequestsOf("delete_device");
        QCOMPARE(posts.size(), posted ? 1 : 0);
        if (!posted)
            return;
        // Parts as "name|content type" in order; the user name and password come from the login
        // loginAs stored.
        QStringList names;
        for (const PeerPart &part : posts[0].parts)
            names << part.name + "|" + part.contentType;
        QCOMPARE(names, QStringList({"operation|", "unique_code|text", "username|text", "password|password"}));
        QCOMPARE(CloudPeer::partBody(posts[0], "operation"), QByteArray("delete_device"));
        QCOMPARE(CloudPeer::partBody(posts[0], "unique_code"), QByteArray("ABCD\xc9" "1234"));
        QCOMPARE(CloudPeer::partBody(posts[0], "username"), QByteArray("installer"));
        QCOMPARE(CloudPeer::partBody(posts[0], "password"), QByteArray("s3cret"));
    }

    // Record order: SiteId as a number, then Id, Name, Description, Country, City, ZipCode,
    // Street. Results: 1 read, 2 wrong credentials, redirect or time-out, 3 wrong site (also when
    // both errors appear), 4 unexpected document, 5 no internet, 6 server error, closed connection
    // or oversized answer.
    void siteInfo_data()
    {
        addCaseColumns();
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("record");
        const QStringList untouched = {"99", "old", "old", "old", "old", "old", "old", "old"};
        const QStringList full = {"1234", "1234", "Casa Nord", "Two <doors>", "Italia", "Torino", "10100", "Via Po 1"};
        QTest::newRow("document") << QByteArray() << 0 << QByteArray() << QByteArray() << 1 << full;
        QTest::newRow("wrong site") << QByteArray() << 200 << QByteArray("ko\nERROR WRONG ID INSTALLATION") << QByteArray() << 3 << untouched;
        QTest::newRow("wrong credentials") << QByteArray() << 200 << QByteArray("ko ERROR WRONG USERNAME OR PASSWORD") << QByteArray() << 2 << untouched;
        QTest::newRow("both errors") << QByteArray() << 200
                                     << QByteArray("ERROR WRONG USERNAME OR PASSWORD ko ERROR WRONG ID INSTALLATION")
                                     << QByteArray() << 3 << untouched;
        QTest::newRow("element before site") << QByteArray() << 200
            << QByteArray("<SiteReport><GeneralInfo><Other/><Site><Id>5</Id></Site></GeneralInfo></SiteReport>")
            << QByteArray() << 4 << untouched;
        // A Site element that stops after Id gives 4, yet SiteId and Id are already written:
        // fields read before the failure stay changed.
        QTest::newRow("without name") << QByteArray() << 200
            << QByteArray("<SiteReport><GeneralInfo><Site><Id>77</Id><Description>d</Description></Site></GeneralInfo></SiteReport>")
            << QByteArray() << 4 << QStringList({"77", "77", "old", "old", "old", "old", "old", "old"});
        // A comment and whitespace between elements are read past; a non-decimal Id still succeeds
        // with SiteId 0 and Id kept as text.
        QTest::newRow("id not decimal") << QByteArray() << 200
            << QByteArray("<SiteReport><!-- c --><GeneralInfo>\n <Site><Id>A7</Id><Name>n</Name><Description>d</Description>"
                          "<Country>c</Country><City>t</City><ZipCode>z</ZipCode><Street>s</Street></Site>"
                          "</GeneralInfo></SiteReport>")
            << QByteArray() << 1 << QStringList({"0", "A7", "n", "d", "c", "t", "z", "s"});
        QTest::newRow("nested element in a text") << QByteArray() << 200
            << QByteArray("<SiteReport><GeneralInfo><Site><Id>8</Id><Name>a<b/></Name></Site></GeneralInfo></SiteReport>")
            << QByteArray() << 4 << QStringList({"8", "8", "old", "old", "old", "old", "old", "old"});
        QTest::newRow("not xml") << QByteArray() << 200 << QByteArray("<html>maintenance") << QByteArray() << 4 << untouched;
        QTest::newRow("server error") << QByteArray() << 500 << QByteArray() << QByteArray() << 6 << untouched;
        QTest::newRow("redirect") << QByteArray() << 302 << QByteArray() << QByteArray() << 2 << untouched;
        QTest::newRow("time-out") << QByteArray() << 0 << QByteArray() << QByteArray("mute") << 2 << untouched;
        QTest::newRow("connection closed") << QByteArray() << 0 << QByteArray() << QByteArray("close") << 6 << untouched;
        QTest::newRow("oversized document") << QByteArray() << 0 << QByteArray() << oversized("length") << 6 << untouched;
        QTest::newRow("no internet") << QByteArray("refused") << 0 << QByteArray() << QByteArray() << 5 << untouched;
    }

    void siteInfo()
    {
        QFETCH(QByteArray, probe);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(int, result);
        QFETCH(QStringList, record);
        auto b64 = [](const char *text) { return QByteArray(text).toBase64(); };
        // Gives the peer the site record for id 1234; base64 keeps the spaces and angle brackets
        // of the fields out of the control line.
        QVERIFY(peer.control("site 1234 " + b64("Casa Nord") + " " + b64("Two <doors>") + " " + b64("Italia") + " " +
                             b64("Torino") + " " + b64("10100") + " " + b64("Via Po 1")));
        scriptCase("get_site_info", probe, status, body, action);

        // Every field starts with a marker, so a field the call did not write shows as 99 or
        // "old".
        zq_cloud_siteinfo_typedef site;
        site.SiteId = 99;
        site.Id = site.Name = site.Description = site.Country = site.City = site.ZipCode = site.Street = "old";
        QueltCloudClient client;
        // This call takes the credentials as arguments, so the case needs no loginAs.
        QCOMPARE(int(client.GetSiteInfoFromSiteID("installer", "s3cret", 1234, &site)), result);
        QCOMPARE(QStringList({QString::number(site.SiteId), site.Id, site.Name, site.Description, site.Country,
                              site.City, site.ZipCode, site.Street}),
                 record);

        const QList<PeerRequest> requests = takeRequestsOf("get_site_info");
        // Unlike upload, a refused probe stops the site request before it is sent.
        QCOMPARE(requests.size(), probe == "refused" || action == "mute" ? 0 : 1);
        if (requests.isEmpty())
            return;
        const PeerRequest &post = requests.first();
        // The fourth part carries the site id as decimal text.
        QCOMPARE(post.parts.size(), 4);
        QCOMPARE(CloudPeer::partBody(post, "operation"), QByteArray("get_site_info"));
        QCOMPARE(post.parts[3].name, QString("id_installation"));
        QCOMPARE(post.parts[3].contentType, QString("text"));
        QCOMPARE(post.parts[3].body, QByteArray("1234"));
    }

    // The "no internet" row scripts a valid list, so only the failed probe can make it fail.
    void products_data()
    {
        addCaseColumns();
        QTest::addColumn<bool>("result");
        QTest::newRow("list") << QByteArray() << 200 << QByteArray("<Products/>") << QByteArray() << true;
        QTest::newRow("not found") << QByteArray() << 404 << QByteArray("none") << QByteArray() << false;
        QTest::newRow("time-out") << QByteArray() << 0 << QByteArray() << QByteArray("mute") << false;
        QTest::newRow("connection closed") << QByteArray() << 0 << QByteArray() << QByteArray("close") << false;
        QTest::newRow("oversized list") << QByteArray() << 200 << QByteArray("<Products/>") << oversized("length") << false;
        QTest::newRow("oversized list without length") << QByteArray() << 200 << QByteArray("<Products/>") << oversized("close") << false;
        QTest::newRow("no internet") << QByteArray("refused") << 200 << QByteArray("<Products/>") << QByteArray() << false;
    }

    void products()
    {
        QFETCH(QByteArray, probe);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, action);
        QFETCH(bool, result);
        scriptCase("products", probe, status, body, action);

        QByteArray list = "unchanged";
        QueltCloudClient client;
        QCOMPARE(client.CheckUpdatedSoftwareVersions(list), result);
        // On success the list is the body exactly; on failure the marker is kept.
        QCOMPARE(list, result ? body : QByteArray("unchanged"));
        const QList<PeerRequest> requests = takeRequestsOf("products");
        QCOMPARE(requests.size(), probe == "refused" || action == "mute" ? 0 : 1);
        for (const PeerRequest &request : requests)
            QCOMPARE(request.path, QString("/cordane-installer-products"));
    }

    // A server certificate from a CA the client does not trust ends every exchange unanswered.
    void untrustedCertificate()
    {
        QVERIFY(peer.control("clear"));
        peer.reachInternet(true);
        // The server's certificate was signed by ca.pem, so trusting only other.pem makes the TLS
        // check fail.
        peer.trustOtherCa();
        QueltCloudClient client;
        QCOMPARE(int(client.LoginToServer("installer", "s3cret")), 2);
        QByteArray answer = "kept";
        QCOMPARE(int(client.UploadSiteReport("<SiteReport/>", answer)), 5);
        QCOMPARE(answer, QByteArray("kept"));
        QByteArray list;
        QVERIFY(!client.CheckUpdatedSoftwareVersions(list));
        // The probe goes over plain http and is unaffected by the trusted CA, so probe requests
        // are the only ones that may reach the peer.
        for (const PeerRequest &request : peer.takeRequests())
            QCOMPARE(request.operation, QString("probe"));
        // init does not reset the trusted CA, so later cases depend on this line.
        peer.trustPeerCa();
    }

    // Codes with no message of their own fall back to an "...EsitMessage ERROR" text: login 0 and
    // 5, client 0, 3 and 10.
    void messages_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("login 0") << true << 0 << "Operation__Login_EsitMessage ERROR";
        QTest::newRow("login 1") << true << 1 << "Verified Credentials!";
        QTest::newRow("login 2") << true << 2 << "Wrong Username Or Password!";
        QTest::newRow("login 3") << true << 3 << "No Internet Connection!";
        QTest::newRow("login 4") << true << 4 << "Quelt Cloud Login General Error!";
        QTest::newRow("login 5") << true << 5 << "Operation__Login_EsitMessage ERROR";
        QTest::newRow("client 0") << false << 0 << "Operation__RemoveDevice_EsitMessage ERROR";
        QTest::newRow("client 1") << false << 1 << "Quelt Cloud Client: Idle";
        QTest::newRow("client 2") << false << 2 << "Quelt Cloud Client: Upload Started!";
        QTest::newRow("client 3") << false << 3 << "Operation__RemoveDevice_EsitMessage ERROR";
        QTest::newRow("client 4") << false << 4 << "Quelt Cloud Client: Operation Done!";
        QTest::newRow("client 5") << false << 5 << "Quelt Cloud Client: General Error";
        QTest::newRow("client 6") << false << 6 << "Quelt Cloud Client: Timeout Error";
        QTest::newRow("client 7") << false << 7 << "Quelt Cloud Client: No Internet Error";
        QTest::newRow("client 8") << false << 8 << "Quelt Cloud Client: Wrong Credentials Error";
        QTest::newRow("client 9") << false << 9 << "Quelt Cloud Client: Wrong Device Code Error";
        QTest::newRow("client 10") << false << 10 << "Operation__RemoveDevice_EsitMessage ERROR";
    }

    void messages()
    {
        QFETCH(bool, login);
        QFETCH(int, code);
        QFETCH(QString, text);
        // Both message functions take a byte, so the int column is narrowed here; every code used
        // fits in 0 to 10.
        const unsigned char byte = static_cast<unsigned char>(code);
        QCOMPARE(login ? QueltCloudClient::Operation__Login_EsitMessage(byte)
                       : QueltCloudClient::Operation__RemoveDevice_EsitMessage(byte),
                 text);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestCloudClient)
#include "tst_cloud_client.moc"
