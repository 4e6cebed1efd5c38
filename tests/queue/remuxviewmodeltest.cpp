#include "engine/diskcall.h"
#include "queue/trackreader.h"
#include "queuefakes.h"
#include "ui/viewtext.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

namespace
{
const QString failed = QStringLiteral("failed ffmpeg exited 1: bad");
const QString dropped = QStringLiteral(" | A data track couldn't be copied into %1 and was dropped (timecode usually survives)");
const QString newTimestamps = QStringLiteral("The source lacks timestamps, so new ones were generated.");
using Names = QStringList;
using Kind = MediaProbe::StreamKind;

// A film with English and German audio, German first, and an SRT beside it when side files are read.
FileTracks film(const QString &path, bool withSideFiles)
{
    MediaProbe::Info info;
    info.streams = { { Kind::video, "h264", 0 }, { Kind::audio, "aac", 1, false, {}, "ger" }, { Kind::audio, "ac3", 2, false, {}, "eng" } };
    if (!withSideFiles)
        return { info, {} };
    return { info,
        { SideInput { path.chopped(4) + ".en.srt", { QFileInfo(path).baseName() + ".en.srt", SideFiles::Kind::subtitle, QLocale::English }, "subrip" } } };
}

QVariant role(const Harness &h, int row, int role)
{
    return h.vm->fileModel()->data(h.vm->fileModel()->index(row), role);
}
}

class RemuxViewModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Files converted in an earlier batch keep their status; only queued ones run, in list order.
    void convert_data()
    {
        for (const char *column : { "format", "earlier", "added", "statuses", "calls" })
            column[0] == 'f' ? QTest::addColumn<QString>(column) : QTest::addColumn<Names>(column);
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<int>("holds");
        QTest::addColumn<QString>("summary"); // the banner's sentence | its icon
        QTest::addRow("done, failed, two queued") << "mkv" << Names { "a.mov", "fail-b.mov" } << Names { "c.mp4", "d.ts" }
                                                  << Names { "done a.mkv", failed, "done c.mkv", "done d.mkv" } << Names { "c.mp4", "d.ts" } << 3 << 2
                                                  << "3 files converted  ·  1 failed|xmark.octagon.fill";
        QTest::addRow("a failure has no hold") << "mkv" << Names {} << Names { "fail-a.mov", "b.mov" } << Names { failed, "done b.mkv" }
                                               << Names { "fail-a.mov", "b.mov" } << 1 << 1 << "1 file converted  ·  1 failed|xmark.octagon.fill";
        QTest::addRow("dropped track into TS") << "mpegts" << Names {} << Names { "drop-a.mov" } << Names { "done drop-a.ts" + dropped.arg("TS") }
                                               << Names { "drop-a.mov" } << 0 << 1
                                               << "1 file converted  ·  1 with a dropped track|exclamationmark.triangle.fill";
        QTest::addRow("engine's name, then notes after the track note, as sentences")
            << "mkv" << Names {} << Names { "drop-note-a.mov" } << Names { "done renamed.mkv" + dropped.arg("MKV") + ". Subtitles were left out." }
            << Names { "drop-note-a.mov" } << 0 << 1 << "1 file converted  ·  1 with a dropped track|exclamationmark.triangle.fill";
        QTest::addRow("regenerated timestamps are a warning, not a dropped track")
            << "mkv" << Names {} << Names { "warn-a.avi", "drop-warn-b.mov" }
            << Names { "done warn-a.mkv | " + newTimestamps, "done drop-warn-b.mkv" + dropped.arg("MKV") + ". " + newTimestamps }
            << Names { "warn-a.avi", "drop-warn-b.mov" } << 1 << 2
            << "2 files converted  ·  1 with a dropped track  ·  2 with a warning|exclamationmark.triangle.fill";
        QTest::addRow("no ffmpeg: nothing starts") << "" << Names {} << Names { "a.mov" } << Names { "queued" } << Names {} << 0 << 0
                                                   << "Nothing to convert|checkmark.circle.fill";
    }

    void convert()
    {
        Harness h;
        h.runner->available = !fetch<QString>("format").isEmpty();
        h.vm->setOutputFormatId(fetch<QString>("format"));
        h.add(fetch<Names>("earlier"));
        QVERIFY(h.convert());
        h.runner->calls.clear();
        h.sleeps.clear();
        h.picker->files = { true, {} };
        for (const QString &name : fetch<Names>("added"))
            h.picker->files.urls.append(h.make(name));
        h.vm->presentAddFilesPanel(); // in the panel's order
        QVERIFY(h.added());
        QVERIFY(h.convert());
        QCOMPARE(h.statuses(), fetch<Names>("statuses"));
        QCOMPARE(h.runner->calls, fetch<Names>("calls"));
        QCOMPARE(h.vm->currentIndex(), fetch<int>("currentIndex"));
        QCOMPARE(h.sleeps.size(), fetch<int>("holds"));
        QVERIFY(!h.vm->isConverting() && !h.vm->hasErrorMessage());
        const int done = h.vm->doneCount(), dropped = h.vm->droppedTrackCount(), failed = h.vm->failedCount(), warned = h.vm->warningCount();
        QCOMPARE(
            ViewText::summary(done, dropped, failed, warned) + u'|' + ViewText::toneSymbol(ViewText::tone(dropped, failed, warned)), fetch<QString>("summary"));
    }

    // The hold keeps a quick success in view until 0.4 s after its start, on the injected clock.
    void hold_data()
    {
        QTest::addColumn<QList<Progress>>("reports");
        QTest::addColumn<int>("runMicroseconds");
        QTest::addColumn<QList<std::chrono::milliseconds>>("sleeps");
        QTest::addColumn<QString>("held");
        using ms = QList<std::chrono::milliseconds>;
        QTest::addRow("fractions: 100%% for the rest") << QList<Progress> { { 0.3, 2.0 }, { 0.9, 1.5 } } << 100'000 << ms { 300ms } << "converting 1 1.5";
        QTest::addRow("no fraction ever") << QList<Progress> { { std::nullopt, 2.0 } } << 100'000 << ms { 300ms } << "converting - 2";
        QTest::addRow("last speed kept") << QList<Progress> { { 0.5, 1.5 }, { 0.8, std::nullopt } } << 250'000 << ms { 150ms } << "converting 1 1.5";
        QTest::addRow("just under 0.4 s rounds up") << QList<Progress> {} << 399'500 << ms { 1ms } << "converting - -";
        QTest::addRow("exactly 0.4 s: no hold") << QList<Progress> { { 1.0, 4.0 } } << 400'000 << ms {} << "";
    }

    void hold()
    {
        Harness h;
        h.runner->reports = fetch<QList<Progress>>("reports");
        h.runner->runTime = std::chrono::microseconds(fetch<int>("runMicroseconds"));
        h.add({ "a.mov" });
        QString atSleep;
        h.onSleep = [&] { atSleep = h.statuses().constFirst(); };
        QVERIFY(h.convert());
        QCOMPARE(h.sleeps, fetch<QList<std::chrono::milliseconds>>("sleeps"));
        QCOMPARE(atSleep, fetch<QString>("held"));
        QCOMPARE(h.statuses(), Names { "done a.mkv" });
    }

    // Done, failed, converting at 0.5 and queued: the overall progress is 0.375.
    void duringBatch()
    {
        Harness h;
        h.add({ "a.mov", "fail-b.mov", "gate-c.mov" });
        h.runner->reports = { { 0.5, 1.0 } };
        auto batch = h.vm->convert();
        QTRY_VERIFY(h.runner->waiting);
        h.add({ "d.mov" });
        QVERIFY(h.convert()); // batches never overlap: returns at once
        h.vm->clearFinished(); // refused, as is a removal: a batch's rows stay until it ends
        h.vm->remove(h.vm->files().constFirst().id());
        QCOMPARE(h.statuses(), (Names { "done a.mkv", failed, "converting 0.5 1", "queued" }));
        QVERIFY(h.vm->overallProgress() == 0.375 && h.vm->doneCount() == 1 && h.vm->failedCount() == 1 && !h.vm->isBatchFinished());
        h.runner->release();
        QVERIFY(Harness::finish(std::move(batch)));
        QCOMPARE(h.runner->calls, (Names { "a.mov", "fail-b.mov", "gate-c.mov" }));
        QVERIFY(!h.vm->isBatchFinished()); // d waits for the next batch
        QVERIFY(h.convert());
        QVERIFY(h.vm->isBatchFinished() && h.vm->overallProgress() == 0.75);
        h.add({ "e.mov" });
        QVERIFY(!h.vm->isBatchFinished());
        h.vm->clearFinished();
        QCOMPARE(h.statuses(), Names { "queued" });
    }

    void stop_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Names>("statuses");
        QTest::addColumn<Names>("resumed"); // calls of the next Convert
        QTest::addRow("mid-file") << "run"
                                  << "gate-b.mov" << Names { "done a.mkv", "queued", "queued" } << Names { "gate-b.mov", "c.mov" };
        QTest::addRow("during the hold") << "hold"
                                         << "gate-b.mov" << Names { "done a.mkv", "queued", "queued" } << Names { "gate-b.mov", "c.mov" };
        QTest::addRow("while idle") << "idle"
                                    << "gate-b.mov" << Names { "queued", "queued", "queued" } << Names { "a.mov", "gate-b.mov", "c.mov" };
        // The file being saved lands, and its row says so: never queued with its file appearing.
        QTest::addRow("while saving") << "run"
                                      << "save-gate-b.mov" << Names { "done a.mkv", "converting - - saving", "queued" } << Names { "c.mov" };
    }

    void stop()
    {
        const QString when = fetch<QString>("when");
        Harness h;
        h.add({ "a.mov", fetch<QString>("second"), "c.mov" });
        if (when == QLatin1String("hold"))
            h.onSleep = [&] { h.vm->stop(); };
        if (when != QLatin1String("idle")) {
            auto batch = h.vm->convert(); // a is done and b waits, unless a's hold was stopped
            QTRY_VERIFY(h.runner->waiting || !h.vm->isConverting());
        }
        h.vm->stop();
        QVERIFY(!h.vm->isConverting()); // at once: the window does not wait for ffmpeg to die
        QCOMPARE(h.runner->stops, when == QLatin1String("idle") ? 0 : 1);
        QCOMPARE(h.statuses(), fetch<Names>("statuses"));
        if (h.vm->files().at(1).status().isConverting()) {
            h.vm->remove(h.vm->files().at(1).id()); // a row still saving its file stays
            QCOMPARE(h.vm->files().size(), 3);
        }
        h.runner->calls.clear();
        h.onSleep = nullptr;
        h.runner->gateOpen = true;
        QVERIFY(h.convert());
        QCOMPARE(h.runner->calls, fetch<Names>("resumed"));
        QTRY_COMPARE(h.vm->doneCount(), 3);
    }

    // Stop and quitting end the driver wherever it waits, at once: none of its frames is left
    // suspended to outlive the model.
    void quitDuringBatch_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("destroy"); // the model goes instead of Stop
        QTest::addRow("Stop in the run") << "gate-a.mov" << false;
        QTest::addRow("Stop in the hold") << "a.mov" << false;
        QTest::addRow("the model goes in the hold") << "a.mov" << true;
    }

    void quitDuringBatch()
    {
        Harness h(nullptr, true);
        h.add({ fetch<QString>("file") });
        bool ended = false;
        QObject context;
        QCoro::connect(h.vm->convert(), &context, [&] { ended = true; });
        QTRY_VERIFY(h.runner->waiting || h.runner->calls.size() == 1);
        QVERIFY(!ended && h.vm->isConverting());
        if (fetch<bool>("destroy")) {
            h.tester.reset();
            h.vm.reset();
        } else {
            h.vm->stop();
        }
        QVERIFY(ended);
        if (h.vm)
            h.vm->finishForQuit(5s);
        QVERIFY(!h.vm || h.vm->isIdle());
    }

    // Only regular files with an accepted extension, links followed, each URL not yet listed;
    // a folder stands for such files inside it, walked off the GUI thread.
    void addFiles_data()
    {
        QTest::addColumn<Names>("tree"); // see Harness::make
        QTest::addColumn<Names>("calls"); // one addFiles() call each, entries separated by "|"
        QTest::addColumn<Names>("expected"); // paths of the whole list afterwards
        QTest::addColumn<int>("inserts");
        QTest::addRow("case-insensitive; other types and bare names dropped")
            << Names { "a.MOV", "b.txt", "c" } << Names { "a.MOV|b.txt|c" } << Names { "a.MOV" } << 1;
        const Names every { "1.mkv", "2.mp4", "3.mov", "4.webm", "5.ts", "6.avi", "7.m4v", "8.m4a", "9.3gp", "10.wmv", "11.m2ts", "12.mpg", "13.mpeg",
            "14.flv" };
        QTest::addRow("every accepted extension") << every + Names { "x.mpegts", "y.mp3" } << Names { (every + Names { "x.mpegts", "y.mp3" }).join(u'|') }
                                                  << every << 1;
        QTest::addRow("duplicates only against the list")
            << Names { "a.mkv", "b.mkv" } << Names { "a.mkv", "a.mkv|b.mkv|b.mkv" } << Names { "a.mkv", "b.mkv", "b.mkv" } << 2;
        QTest::addRow("pipe, missing file, dangling link ignored; a link followed")
            << Names { "p.mkv|", "l.mkv@nowhere", "t.txt", "k.mkv@t.txt" } << Names { "p.mkv|gone.mkv|l.mkv|k.mkv" } << Names { "k.mkv" } << 1;
        QTest::addRow("natural order, folder by folder, hidden and odd entries skipped")
            << Names { "d/clip 10.mp4", "d/clip 2.mp4", "d/Clip 3.mov", "d/b/x.mkv", "d/a 10/y.mkv", "d/a 9/z.mkv", "d/.h.mkv", "d/.hid/w.mkv", "d/n.txt",
                   "d/p.mkv|", "d/l.mkv@nowhere" }
            << Names { "d" } << Names { "d/clip 2.mp4", "d/Clip 3.mov", "d/clip 10.mp4", "d/a 9/z.mkv", "d/a 10/y.mkv", "d/b/x.mkv" } << 1;
        QTest::addRow("in the order given, one insert a call")
            << Names { "d/1.mkv", "e/2.mkv", "f.mkv" } << Names { "e/", "f.mkv", "d" } << Names { "e/2.mkv", "f.mkv", "d/1.mkv" } << 3;
        QTest::addRow("links to folders only inside the folder given, once; links to files anywhere")
            << Names { "d/f.mkv", "d/in@sub", "d/sub/a.mkv", "d/sub/up@..", "d/root@/.", "d/out@../e", "e/o.mkv", "d/l.mkv@../e/o.mkv" } << Names { "d" }
            << Names { "d/f.mkv", "d/l.mkv", "d/in/a.mkv" } << 1;
        QTest::addRow("names that are not text refused inside a folder")
            << Names { "d/ok.mkv", "d/bad^ff.mkv", "d/x\uFFFD.mkv", "d/x^ff.mkv" } << Names { "d" } << Names { "d/ok.mkv", "d/x\uFFFD.mkv" } << 1;
        QTest::addRow("a folder named like a video is walked") << Names { "v.mkv/a.mov" } << Names { "v.mkv/" } << Names { "v.mkv/a.mov" } << 1;
        QTest::addRow("walked files are tested for duplicates")
            << Names { "d/a.mkv", "d/b.mkv" } << Names { "d/b.mkv", "d" } << Names { "d/b.mkv", "d/a.mkv" } << 2;
    }

    void addFiles()
    {
        Harness h;
        for (const QString &entry : fetch<Names>("tree"))
            h.make(entry);
        QSignalSpy inserted(h.vm->fileModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy added(h.vm.get(), &RemuxViewModel::filesAdded);
        for (const QString &call : fetch<Names>("calls")) {
            QList<QUrl> urls;
            for (const QString &entry : call.split(u'|'))
                urls.append(h.url(entry));
            h.vm->addFiles(urls);
        }
        QVERIFY2(h.added(), "the folder walk did not end");
        QCOMPARE(added.count(), fetch<Names>("calls").size());
        QStringList paths;
        for (const InputFile &file : h.vm->files())
            paths.append(QDir(h.dir.path()).relativeFilePath(file.url().toLocalFile()));
        QCOMPARE(paths, fetch<Names>("expected"));
        QCOMPARE(inserted.count(), fetch<int>("inserts"));
    }

    // What is not on this computer, or named in bytes that are not text, is named in the window,
    // never dropped in silence; the local files of the same call are still listed, and the next
    // call's outcome replaces the message.
    void notLocal_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("message");
        QTest::addRow("one") << QStringList { "sftp://host/clip.mkv", "a.mkv" }
                             << "sftp://host/clip.mkv isn't on this computer, so it can't be added. Open its share in the file manager first.";
        QTest::addRow("a name that is not text") << QStringList { "x%FF.mkv", "a.mkv" }
                                                 << "The name DIR/x\uFFFD.mkv isn't valid UTF-8, so it can't be used. Rename it and try again.";
        QTest::addRow("several, password left out") << QStringList { "smb://me:secret@nas/v/a.mov", "a.mkv", "http://example.com/b.mp4" }
                                                    << "smb://me@nas/v/a.mov and 1 more aren't on this computer, so they can't be added. Open their "
                                                       "share in the file manager first.";
    }

    void notLocal()
    {
        Harness h;
        QList<QUrl> urls;
        for (const QString &url : fetch<QStringList>("urls"))
            urls.append(url.contains(u':') ? QUrl(url) : url.contains(u'%') ? QUrl(QUrl::fromLocalFile(h.dir.path() + u'/').toString() + url) : h.make(url));
        h.vm->addFiles(urls);
        QVERIFY(h.added() && h.vm->files().size() == 1);
        QCOMPARE(h.vm->errorMessage(), fetch<QString>("message").replace("DIR", h.dir.path()));
        h.add({ "b.mkv" });
        QVERIFY(!h.vm->hasErrorMessage());
    }

    // Quitting during a long walk leaves no process behind: the model's end stops the walker at
    // the entry it is on, and its destructor does not wait even for that one.
    void quitDuringWalk()
    {
        Harness h;
        for (int i = 0; i < 40; ++i)
            h.make(QStringLiteral("d/%1/clip.mkv").arg(i));
        QSemaphore entered, resume;
        std::atomic_int entries = 0;
        h.onWalk = [&] {
            if (entries++ == 5) {
                entered.release();
                resume.acquire();
            }
        };
        h.vm->addFiles({ h.url("d") });
        QVERIFY(entered.tryAcquire(1, 5000));
        h.tester.reset();
        h.vm.reset(); // the walker is held inside an entry
        resume.release();
        QVERIFY(DiskCall::workers()->waitForDone(5000));
        QCOMPARE(entries.load(), 6);
    }

    // A disk that stops answering holds up only the files on it: a walk is given up and the adds
    // after it are listed; a name search fails its file and the batch goes on.
    void stalledDisk_data()
    {
        QTest::addColumn<bool>("walk");
        QTest::addColumn<Names>("statuses");
        QTest::addRow("a walk") << true << Names { "done b.mkv" };
        QTest::addRow("a name search") << false
                                       << Names {
                                              "failed The folder for the new file of a.mov stopped answering, so it was skipped. Check that its drive or share "
                                              "is still there.",
                                              "done b.mkv"
                                          };
    }

    void stalledDisk()
    {
        const bool walk = fetch<bool>("walk");
        Harness h(nullptr, false, 100ms);
        QSemaphore answer, entered;
        const auto answered = qScopeGuard([&] { answer.release(); });
        std::atomic_int looks = 0;
        if (!walk)
            h.add({ "a.mov", "b.mov" });
        h.onWalk = [&] { looks++ == 0 && (entered.release(), answer.acquire(), true); }; // the first look hangs
        if (walk) {
            h.vm->addFiles({ h.make("a.mov") });
            QVERIFY(entered.tryAcquire(1, 5000));
            h.vm->addFiles({ h.make("b.mov") });
            QVERIFY(h.added());
            QVERIFY2(h.vm->errorMessage().startsWith(h.path("a.mov") + " stopped answering"), qPrintable(h.vm->errorMessage()));
        }
        QVERIFY(h.convert());
        answer.release();
        QVERIFY(DiskCall::workers()->waitForDone(5000));
        QCoreApplication::processEvents(); // what the walk finds at last is dropped
        QCOMPARE(h.statuses(), fetch<Names>("statuses"));
    }

    // Tracks are read off the window's thread once an add is listed, and arrive in batches. A
    // mount that stops answering holds up neither the other mounts' readings nor the batch, which
    // runs its file without them; a row removed mid-reading is let go. Each run gets the rule.
    void readTracks_data()
    {
        QTest::addColumn<bool>("sideFiles");
        QTest::addRow("side files added") << true;
        QTest::addRow("side files left out") << false;
    }

    void readTracks()
    {
        QTemporaryDir dead(u"/dev/shm/kestrune-dead-XXXXXX"_qs);
        if (!dead.isValid() || DiskCall::mountOf(dead.path()) == DiskCall::mountOf(QDir::tempPath()))
            QSKIP("needs a second mount to stand for the dead share");
        Harness h(nullptr, false, 300ms);
        QSemaphore deadShare, slow;
        const auto answered = qScopeGuard([&] { deadShare.release(9), slow.release(9); });
        const auto window = QThread::currentThread();
        std::atomic_bool offThread = true;
        h.onRead = [&](const QString &path, bool withSideFiles) {
            offThread = offThread && QThread::currentThread() != window;
            path.startsWith(dead.path()) ? deadShare.acquire() : path.contains("slow-") ? slow.acquire() : void();
            return film(path, withSideFiles);
        };
        TrackRule rule;
        rule.chooseAudioLanguages({ QLocale::Japanese });
        rule.addSideFiles = fetch<bool>("sideFiles");
        h.vm->setTrackRule(rule);
        QFile(dead.filePath("d.mkv")).open(QIODevice::WriteOnly);
        h.vm->addFiles({ QUrl::fromLocalFile(dead.filePath("d.mkv")) });
        QSignalSpy changed(h.vm->fileModel(), &QAbstractItemModel::dataChanged);
        Names local { "slow-x.mkv" };
        for (int i = 0; i < 20; ++i)
            local.append(QString::number(i) + ".mkv");
        h.add(local);
        h.vm->removeFile(role(h, 1, FileListModel::FileIdRole).toString()); // its reading is in flight
        QTRY_VERIFY(role(h, 20, FileListModel::TracksReadRole).toBool());
        QVERIFY(!role(h, 0, FileListModel::TracksReadRole).toBool() && role(h, 1, FileListModel::TracksReadRole).toBool());
        QVERIFY2(changed.count() < 20, "one change per batch of readings");
        const QVariantMap english = role(h, 1, FileListModel::TracksRole).toList().value(2).toMap();
        QCOMPARE(role(h, 1, FileListModel::TracksRole).toList().size(), rule.addSideFiles ? 4 : 3);
        QVERIFY(english["languageName"] == "English" && english["languageCode"] == "eng" && !english["kept"].toBool());
        QVERIFY(!role(h, 1, FileListModel::TrackSummaryRole).toString().isEmpty());
        changed.clear();
        h.vm->setTrackRule({}); // one change for every row's plan
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed[0][0].toModelIndex().row() == 0 && changed[0][1].toModelIndex().row() == 20);
        QVERIFY(role(h, 1, FileListModel::TracksRole).toList().value(2).toMap()["kept"].toBool());
        h.vm->setTrackRule(rule);
        slow.release();
        QVERIFY(h.convert()); // d waits until its reading is given up
        QVERIFY(offThread && role(h, 0, FileListModel::TracksReadRole).toBool());
        QCOMPARE(h.runner->calls.size(), 21);
        for (int run = 0; run < 21; ++run) {
            QCOMPARE(h.runner->choices.at(run).rule, rule);
            QCOMPARE(h.runner->choices.at(run).sideFiles.size(), run == 0 || !rule.addSideFiles ? 0 : 1);
        }
    }

    // Side files switched on read every file again. The file converts with the reading its row
    // shows, the newest: a batch waits for it, and an older reading arriving late is dropped.
    void sideFilesReadAgain_data()
    {
        QTest::addColumn<bool>("olderLate");
        QTest::addRow("the older reading arrives last") << true;
        QTest::addRow("Convert while the newer one is read") << false;
    }

    void sideFilesReadAgain()
    {
        const bool olderLate = fetch<bool>("olderLate");
        Harness h;
        QSemaphore held;
        const auto answered = qScopeGuard([&] { held.release(9); });
        h.onRead = [&](const QString &path, bool withSideFiles) {
            if (withSideFiles != olderLate)
                held.acquire();
            return film(path, withSideFiles);
        };
        TrackRule rule;
        rule.addSideFiles = false;
        h.vm->setTrackRule(rule);
        h.add({ "a.mkv" });
        if (!olderLate)
            QTRY_VERIFY(role(h, 0, FileListModel::TracksReadRole).toBool());
        rule.addSideFiles = true;
        h.vm->setTrackRule(rule);
        if (olderLate) {
            QTRY_COMPARE(role(h, 0, FileListModel::TracksRole).toList().size(), 4);
            held.release();
            QVERIFY(DiskCall::workers()->waitForDone(5000));
            QTest::qWait(4 * int(TrackReader::deliveryInterval.count())); // delivered, if it were taken
        } else {
            QTimer::singleShot(100, h.vm.get(), [&held] { held.release(); });
        }
        QVERIFY(h.convert());
        QCOMPARE(role(h, 0, FileListModel::TracksRole).toList().size(), 4);
        QCOMPARE(h.runner->choices.size(), 1);
        QCOMPARE(h.runner->choices.at(0).sideFiles.size(), 1);
    }

    // A tick for one file is an exception its run gets, marked on its row until the rule is
    // followed again; one that agrees with the rule is none. A file finished, converting, or in
    // work for the batch keeps its plan.
    void trackExceptions_data()
    {
        // "file|key|kept", "file|follow"; "batch": a waits in its run; "search": a's name search
        // hangs; "done": a batch ran.
        QTest::addColumn<Names>("steps");
        QTest::addColumn<QString>("marked"); // a's and b's hasException
        QTest::addColumn<Names>("choices"); // each run's exceptions, in run order
        QTest::addRow("left out") << Names { "b|0:1|0" } << "01" << Names { "", "0:1=0" };
        QTest::addRow("agreeing with the rule") << Names { "b|0:1|1" } << "00" << Names { "", "" };
        QTest::addRow("no such track") << Names { "b|0:9|0" } << "00" << Names { "", "" };
        QTest::addRow("the rule again") << Names { "b|0:1|0", "b|0:2|0", "b|follow" } << "00" << Names { "", "" };
        QTest::addRow("converting; queued in the batch") << Names { "batch", "a|0:1|0", "b|0:1|0" } << "01" << Names { "", "0:1=0" };
        QTest::addRow("in work before it converts") << Names { "search", "a|0:1|0" } << "00" << Names { "", "" };
        QTest::addRow("finished") << Names { "done", "a|0:1|0" } << "00" << Names { "", "" };
    }

    void trackExceptions()
    {
        Harness h;
        h.onRead = film;
        h.add({ "gate-a.mkv", "b.mkv" });
        QTRY_VERIFY(role(h, 0, FileListModel::TracksReadRole).toBool() && role(h, 1, FileListModel::TracksReadRole).toBool());
        QSemaphore entered, resume;
        std::atomic_bool hang = false;
        const auto resumed = qScopeGuard([&] { resume.release(9); });
        h.onWalk = [&] { hang.exchange(false) && (entered.release(), resume.acquire(), true); };
        std::optional<QCoro::Task<void>> batch;
        for (const QString &step : fetch<Names>("steps")) {
            const QStringList part = step.split(u'|');
            const QString id = role(h, part[0] == "a" ? 0 : 1, FileListModel::FileIdRole).toString();
            if (step == "done") {
                h.runner->gateOpen = true;
                QVERIFY(h.convert());
            } else if (step == "batch" || step == "search") {
                hang = step == "search";
                batch = h.vm->convert();
                QVERIFY(step == "batch" ? QTest::qWaitFor([&] { return h.runner->waiting; }) : entered.tryAcquire(1, 5000));
            } else {
                part[1] == "follow" ? h.vm->followTrackRule(id) : h.vm->setTrackKept(id, part[1], part[2] == "1");
            }
        }
        QCOMPARE(QString::number(role(h, 0, FileListModel::HasExceptionRole).toInt()) + QString::number(role(h, 1, FileListModel::HasExceptionRole).toInt()),
            fetch<QString>("marked"));
        h.runner->gateOpen = true;
        h.runner->release();
        resume.release();
        QVERIFY((!batch || Harness::finish(std::move(*batch))) && h.convert());
        Names choices;
        for (const TrackChoice &choice : std::as_const(h.runner->choices)) // one exception at most
            choices.append(choice.exceptions.isEmpty() ? QString() : choice.exceptions.keys()[0] + "=" + QString::number(choice.exceptions.values()[0]));
        QCOMPARE(choices, fetch<Names>("choices"));
    }

    // The rule is kept in the user's settings for the next start, unless choices are not
    // remembered (a terminal run neither reads nor writes it).
    void trackRuleRemembered_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addRow("remembered") << true;
        QTest::addRow("not remembered") << false;
    }

    void trackRuleRemembered()
    {
        const bool remember = fetch<bool>("remember");
        QTemporaryDir dir;
        const QString file = dir.filePath("Kestrune.conf");
        TrackRule rule, other;
        rule.chooseAudioLanguages({ QLocale::English, QLocale::Japanese });
        other.subtitles = TrackRule::Subtitles::none;
        QSettings kept(file, QSettings::IniFormat);
        other.save(kept); // what an earlier window chose
        kept.sync();
        RemuxViewModel::Dependencies deps;
        deps.settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        deps.rememberChoices = remember;
        auto model = std::make_unique<RemuxViewModel>(std::move(deps));
        QCOMPARE(model->trackRule(), remember ? other : TrackRule());
        model->setTrackRule(rule);
        model.reset();
        QSettings after(file, QSettings::IniFormat);
        QCOMPARE(TrackRule::load(after), remember ? rule : other);
    }

    // The output never replaces anything, and goes where the destination setting says.
    void outputURL_data()
    {
        QTest::addColumn<Names>("existing"); // see Harness::make
        QTest::addColumn<QString>("setting"); // source, format, chosen folder, same as input, expected
        QTest::addRow("beside the source") << Names {} << "a/movie.mp4|mkv||1|a/movie.mkv";
        QTest::addRow("the source holds the name") << Names { "a/movie.mkv" } << "a/movie.mkv|mkv||1|a/movie 1.mkv";
        QTest::addRow("a file and a folder hold names") << Names { "a/movie.mkv", "a/movie 1.mkv/" } << "a/movie.mov|mkv||1|a/movie 2.mkv";
        QTest::addRow("a dangling link holds the name") << Names { "a/movie.mkv@nowhere" } << "a/movie.mov|mkv||1|a/movie 1.mkv";
        QTest::addRow("TS; only the last extension goes") << Names {} << "a/clip.final.mov|mpegts||1|a/clip.final.ts";
        QTest::addRow("no extension") << Names {} << "a/clip|mov||1|a/clip.mov";
        QTest::addRow("a folder URL with a trailing slash") << Names { "a/movie.mkv/" } << "a/movie.mkv/|mkv||1|a/movie 1.mkv";
        QTest::addRow("chosen folder, name taken there") << Names { "out/movie.mkv" } << "a/movie.mov|mkv|out|0|out/movie 1.mkv";
        QTest::addRow("folder remembered, same as input") << Names { "out/" } << "a/movie.mov|mkv|out|1|a/movie.mkv";
        QTest::addRow("not same as input, no folder") << Names {} << "a/movie.mov|webm||0|a/movie.webm";
    }

    void outputURL()
    {
        const QStringList setting = fetch<QString>("setting").split(u'|');
        Harness h;
        for (const QString &entry : fetch<Names>("existing"))
            h.make(entry);
        h.vm->setOutputFormatId(setting[1]);
        h.picker->folder = { true, h.url(setting[2]) };
        if (!setting[2].isEmpty())
            h.vm->chooseOutputFolder();
        h.vm->setSameAsInput(setting[3] == u"1");
        QCOMPARE(QCoro::waitFor(h.vm->outputURL(h.url(setting[0]))), h.url(setting[4]));
    }

    // A part moves with its tracks and exceptions, as one move the views follow; not during a batch.
    void moveFile_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("converting");
        QTest::addColumn<Names>("order"); // b's exception marks its row
        QTest::addRow("down to the end") << 0 << 2 << false << Names { "b.mkv*", "gate-c.mkv", "a.mkv" };
        QTest::addRow("up one") << 1 << 0 << false << Names { "b.mkv*", "a.mkv", "gate-c.mkv" };
        QTest::addRow("past the end") << 1 << 3 << false << Names { "a.mkv", "b.mkv*", "gate-c.mkv" };
        QTest::addRow("during a batch") << 1 << 0 << true << Names { "a.mkv", "b.mkv*", "gate-c.mkv" };
    }

    void moveFile()
    {
        Harness h;
        h.onRead = film;
        h.add({ "a.mkv", "b.mkv", "gate-c.mkv" });
        QTRY_VERIFY(role(h, 1, FileListModel::TracksReadRole).toBool());
        h.vm->setTrackKept(role(h, 1, FileListModel::FileIdRole).toString(), "0:1", false);
        std::optional<QCoro::Task<void>> batch;
        if (fetch<bool>("converting")) {
            batch = h.vm->convert();
            QTRY_VERIFY(h.runner->waiting);
        }
        QSignalSpy moved(h.vm->fileModel(), &QAbstractItemModel::rowsMoved);
        const bool changed = h.vm->join()->moveFile(fetch<int>("from"), fetch<int>("to"));
        Names order;
        for (int row = 0; row < h.vm->fileModel()->count(); ++row)
            order.append(role(h, row, FileListModel::FileNameRole).toString() + (role(h, row, FileListModel::HasExceptionRole).toBool() ? "*" : ""));
        QCOMPARE(order, fetch<Names>("order"));
        QCOMPARE(moved.count(), changed ? 1 : 0);
        QCOMPARE(changed, order != Names({ "a.mkv", "b.mkv*", "gate-c.mkv" }));
        h.runner->gateOpen = true;
        h.runner->release();
        QVERIFY(!batch || Harness::finish(std::move(*batch)));
    }

    // The parts are checked again as the list changes; an older check answering last is passed over.
    void joinCheck_data()
    {
        QTest::addColumn<QString>("stale"); // what the check of the first order says, arriving last
        QTest::addColumn<QString>("newest"); // and of the order after the move
        QTest::addColumn<QString>("shown"); // the refused file | why
        QTest::addRow("a stale refusal passed over") << "1|old" << "" << "|";
        QTest::addRow("a stale pass passed over") << "" << "1|new" << "a.mov|new";
        QTest::addRow("the switch off meanwhile") << "1|old" << "off" << "|";
    }

    void joinCheck()
    {
        Harness h;
        QSemaphore staleAnswers;
        const auto answered = qScopeGuard([&] { staleAnswers.release(9); });
        const auto verdict = [](const QString &text) {
            return text.contains(u'|') ? JoinModel::Verdict { text.section(u'|', 0, 0).toInt(), text.section(u'|', 1) } : JoinModel::Verdict {};
        };
        const JoinModel::Verdict stale = verdict(fetch<QString>("stale")), newest = verdict(fetch<QString>("newest"));
        h.onJoinCheck = [&](const QList<QUrl> &parts) {
            if (parts.first().fileName() == "a.mov") {
                staleAnswers.acquire();
                return stale;
            }
            return newest;
        };
        h.add({ "a.mov", "b.mov", "c.mov" });
        h.vm->join()->setOn(true);
        QVERIFY(h.vm->join()->isChecking() && !h.vm->join()->isReady());
        if (fetch<QString>("newest") == "off") {
            h.vm->join()->setOn(false);
        } else {
            QVERIFY(h.vm->join()->moveFile(1, 0));
            QTRY_VERIFY(!h.vm->join()->isChecking());
        }
        staleAnswers.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        const QUuid refused = QUuid::fromString(h.vm->join()->refusedId());
        const int row = refused.isNull() ? -1 : h.vm->fileModel()->rowOf(refused);
        QCOMPARE((row < 0 ? QString() : role(h, row, FileListModel::FileNameRole).toString()) + "|" + h.vm->join()->refusal(), fetch<QString>("shown"));
        QCOMPARE(h.vm->join()->isReady(), h.vm->join()->isOn() && h.vm->join()->refusal().isEmpty());
    }

    // Convert with the switch on runs one join over the parts in list order, named after the
    // first; every part's row ends as the join did. Stop puts them all back; a refusal runs nothing.
    void join_data()
    {
        QTest::addColumn<Names>("files"); // the last is moved to the front
        QTest::addColumn<QString>("step"); // "stop" mid-join, "refuse" the parts
        QTest::addColumn<Names>("joined");
        QTest::addColumn<Names>("statuses");
        QTest::addRow("joined") << Names { "a.mov", "b.mov", "c.mov" } << "" << Names { "c.mov+a.mov+b.mov" } << Names(3, "done c.mkv");
        QTest::addRow("failed") << Names { "a.mov", "fail-b.mov" } << "" << Names { "fail-b.mov+a.mov" } << Names(2, failed);
        QTest::addRow("stopped mid-join") << Names { "a.mov", "gate-b.mov" } << "stop" << Names { "gate-b.mov+a.mov" } << Names(2, "queued");
        QTest::addRow("refused") << Names { "a.mov", "b.mov" } << "refuse" << Names {} << Names(2, "queued");
    }

    void join()
    {
        Harness h;
        const QString step = fetch<QString>("step");
        h.onJoinCheck = [refuse = step == "refuse"](const QList<QUrl> &) { return refuse ? JoinModel::Verdict { 1, "differs" } : JoinModel::Verdict {}; };
        h.runner->reports = { { 0.5, 1.0 } };
        const Names files = fetch<Names>("files");
        h.add(files);
        h.vm->join()->setOn(true);
        QVERIFY(h.vm->join()->moveFile(int(files.size()) - 1, 0));
        QTRY_VERIFY(!h.vm->join()->isChecking());
        auto batch = h.vm->convert();
        if (step == "stop") {
            QTRY_VERIFY(h.runner->waiting);
            QVERIFY(h.vm->overallProgress() == 0.5 && h.vm->isConverting());
            h.vm->stop();
            QVERIFY(!QFileInfo::exists(h.path("gate-b.mkv")));
        }
        QVERIFY(Harness::finish(std::move(batch)));
        QCOMPARE(h.runner->joined, fetch<Names>("joined"));
        QCOMPARE(h.statuses(), fetch<Names>("statuses"));
        QVERIFY(h.runner->calls.size() == h.runner->joined.size() && !h.vm->isConverting());
    }
};

QTEST_GUILESS_MAIN(RemuxViewModelTest)
#include "remuxviewmodeltest.moc"
