#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>

#include <memory>
#include <string>
#include <vector>

class QWidget;
class Tmainfrm;

// The program's settings file in the platform's settings folder; empty when there is none.
QString programSettingsFile();

// Keeps the places of the program's windows, and the recent files, between runs: the main
// window's size, position and split; each tool window's own place once it had one. A tool window
// opened for the first time goes beside the main window, off its grids.
class WindowPlaces : public QObject {
    Q_OBJECT
  public:
    // Kept in `settingsFile` (INI); with an empty name nothing is kept.
    explicit WindowPlaces(const QString& settingsFile, QObject* parent = nullptr);

    // Restores the main window's place now and keeps it whenever the window is closed.
    void trackMain(Tmainfrm* main);
    // Places `tool` when it is first shown and keeps its place whenever it is hidden; it is
    // known by its object name.
    void trackTool(QWidget* tool);

    std::vector<std::string> recentFiles() const;
    void keepRecentFiles(const std::vector<std::string>& files);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeTool(QWidget* tool);
    void keepPlace(QWidget* window);

    std::unique_ptr<QSettings> settings_;
    Tmainfrm* main_ = nullptr;
    std::vector<QPointer<QWidget>> tools_;
};
