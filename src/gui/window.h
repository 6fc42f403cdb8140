#ifndef WINDOW_H
#define WINDOW_H

#include "binaryupload.h"
#include "hmiproject.h"
#include "linesession.h"
#include "signer.h"

#include <QDir>
#include <QIcon>
#include <QMap>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

#include <functional>

struct ProjectPicture;
class ScreenFit;

QT_BEGIN_NAMESPACE
class QAction;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;
class QListWidget;
class QTextEdit;
QT_END_NAMESPACE

class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    void setArgumentName(QString argument);
    void setHmiPath(QString path);
    // Keeps the window within its screen's free area from now on, as
    // ScreenFit says: where the screen is smaller, the pictures first give
    // back height, then the tables.
    void keepOnScreen();

private slots:
    void find();
    void parseXML(int row, int column);
    void upload();
    void closeApplication();
    void enableUpload();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTextSize();
    int stripHeight() const;
    void setStripHeight(int height);
    void setUpKeyboardAndReaders();
    void showKeyboardSelection();
    void describeProjectChoice();
    void showSignature(const Signer &signer);
    void showOutcome(const BinaryUpload::Outcome &outcome);
    void showHistory();
    bool runProgram(QString program, QStringList arguments, ProgramRun *report = nullptr);
    void extractPackages();
    void removeFolders(const QStringList &folders);
    void refuseLine();

    bool containsManifest(QDir dir);
    void fillProjectList(const QStringList &names);

    QMap<QString, ProjectPicture> loadImages(const QStringList &names, QString folderPath);
    void fillImageList(QMap<QString, ProjectPicture> images);
    void fillInputTable(const QList<HmiVariable> &variables);
    void fillOutputTable(const QList<HmiVariable> &variables);

    void createButtons();
    void createProjectTable();
    void createHistoryAction();
    void createDescriptionView();
    void createInputTable();
    void createOutputTable();
    void createImageList();
    QLayout *createUpperLayout();
    QLayout *createVariableLayout();
    QLayout *createButtonLayout();
    static QGroupBox *createVariableBox(const QString &title, QTableWidget *table);

    QLabel *folderLabel;
    QLabel *trustLabel;
    QPushButton *uploadButton;
    QPushButton *closeButton;
    QTableWidget *projectTable = nullptr;
    QTableWidget *inputTable;
    QTableWidget *outputTable;
    QListWidget *imageList;
    QTextEdit *descriptionView;
    QLabel *signatureLabel;
    // The design's members, each as the session has it.
    QDir hmiDir;
    QString hmiPath;
    QString argumentName;
    // The whole work on the line: its folders, from the name and the HMI
    // folder the program was given, its lock from start-up to Close, what
    // the extraction found, the project chosen, its upload and the end.
    LineSession session;
    QString binaryDir;
    QString binaryFile;

    // Opens the line's upload history.
    QAction *historyAction;
    // Keeps the window on its screen, once asked to.
    ScreenFit *screenFit = nullptr;

    // Lets the tests look inside the window.
    friend class WindowProbe;
};

#endif // WINDOW_H
