// The Meanings window: five groups of option buttons to pick a sign, a
// house, a planet, an aspect and a second planet, and one button per kind of
// lookup. Each lookup shows its interpretation as a new Data-window block.
#pragma once

#include <QWidget>
#include <array>

#include "output/meanings.h"
#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace korventa {

class MeaningsWindow : public OneInstanceWindow<QWidget> {
    Q_OBJECT

public:
    // `paths` gives the folder of the interpretation files.
    MeaningsWindow(WindowServices& services, const FilePaths& paths, QWidget* parent = nullptr);

    // Defaults selected and the window shown.
    void Load();

    // The option of each group that receives the focus becomes its pick.
    void PickSign(int index) { selection_.MeanSign = static_cast<int16_t>(index); }
    void PickHouse(int index) { selection_.MeanHouse = static_cast<int16_t>(index); }
    void PickPlanet(int index) { selection_.MeanPlanet = static_cast<int16_t>(index); }
    void PickAspect(int index) { selection_.MeanAspect = static_cast<int16_t>(index); }
    void PickSecondPlanet(int index) { selection_.MeanPlanet2 = static_cast<int16_t>(index); }
    void SignDoubleClicked() { RisingSignClicked(); }
    void HouseDoubleClicked() { HousesClicked(); }
    void AspectDoubleClicked() { AspectsClicked(); }

    void SignsClicked();
    void HousesClicked();
    void RisingSignClicked();
    void AspectsClicked();
    void ShowHints();

    // The option picked in each group.
    const MeaningsSelection& Selection() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MeaningsSelection selection_;
    std::array<QRadioButton*, 12> signChoices{};
    std::array<QRadioButton*, 12> houseChoices{};
    std::array<QRadioButton*, 9> planetChoices{};
    std::array<QRadioButton*, 3> aspectChoices{};
    std::array<QRadioButton*, 9> secondPlanetChoices{};
    QGroupBox* signFrame = nullptr;
    QGroupBox* houseFrame = nullptr;
    QGroupBox* planetFrame = nullptr;
    QGroupBox* aspectFrame = nullptr;
    QGroupBox* secondPlanetFrame = nullptr;
    QPushButton* signButton = nullptr;
    QPushButton* houseButton = nullptr;
    QPushButton* risingSignButton = nullptr;
    QPushButton* aspectsButton = nullptr;
    QPushButton* helpButton = nullptr;
    WindowServices& services_;
    const FilePaths& paths_;
    void Lookup(MeaningKind kind);
};

// The Data menu's "&Meanings": unloads an open Meanings window and opens a
// new one with the defaults.
MeaningsWindow* OpenMeaningsWindow(WindowServices& services, const FilePaths& paths);

// The Input command's step: closes the Meanings window when it is open.
void CloseMeaningsWindow(WindowRegistry& windows);

}  // namespace korventa
