//------------------------------------------------------------------------------
//  gamestate_menu.cc
//------------------------------------------------------------------------------
#include "gamestate_menu.h"
#include "attrids/coreattrids.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "audio3/naudioserver3.h"
#include "game/entity.h"
#include "gamecursor.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "ingamemenu.h"
#include "ingamemenupages.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "managers/entitymanager.h"
#include "menueventhandler.h"
#include "net/gameclient.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"
#include "scene/nabstractshadernode.h"
#include "tarnholdapp.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/slider.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"
#include "video/nvideoplayer.h"
#include "video/nvideoserver.h"

namespace Tarnhold
{
// Drives the start menu as a set of pages that share one window, one overlay window and one event
// handler. The letter in menuPage picks the handler that gets the frame's event; the Show
// functions load a page's resource, look up its elements and then set the letter. A waiting join
// or an open message takes events before the page does. A handler returns the name of the next
// state, or an empty string to stay. Entering builds windows, music and camera, and leaving takes
// them down, so the same object can be entered again.
FrameworkImplementClass(Tarnhold::GameState_Menu, Application::GameStateHandler);

namespace
{
/// the menu's depth of field, kept for the post-effects server
PostEffects::DepthOfFieldParams
MenuDepthOfField()
{
    PostEffects::DepthOfFieldParams params;
    params.SetFocusDistance(50.0f);
    params.SetFocusLength(500.0f);
    params.SetFilterSize(10.0f);
    return params;
}
// Built once during static initialization, so MenuDepthOfField must not rely on servers that are
// created later.
const PostEffects::DepthOfFieldParams DepthOfField = MenuDepthOfField();
/// the character the Escape key types
const char EscapeCharacter = 27;

/// the last texture of a parameter among the shader nodes under a node
nTexture2*
LastShaderTexture(nRoot* node, nShaderState::ParamId param, const nClass* shaderNodeClass)
{
    // The walk goes depth first and each later hit replaces the earlier one. If a shader node
    // holds texture A and a node below it holds B, the result is B; a following sibling with C
    // would make it C. Null means no texture was found.
    nTexture2* found = nullptr;
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        if (child->IsA(shaderNodeClass))
        {
            // The class test above is what makes this cast valid, so shaderNodeClass has to be the
            // abstract shader node class or one derived from it.
            nRef<nTexture2> texture = static_cast<nAbstractShaderNode*>(child)->GetShaderArg(param);
            if (texture.isvalid())
            {
                found = texture.get();
            }
        }
        nTexture2* below = LastShaderTexture(child, param, shaderNodeClass);
        if (below)
        {
            found = below;
        }
    }
    return found;
}
} // namespace

GameState_Menu::GameState_Menu() :
    howToPage(0),
    joinConnected(false),
    joinAnswerDeadline(0.0),
    messageShown(false),
    levelNumber(0),
    menuPage('Y')
{
    this->SetName("GameState_Menu");
    this->SetSetupMode(NewGame);
    // the start level stands still behind the pages: draw on activity only
    this->SetRenderPaced(true);
    TarnholdApp* app = TarnholdApp::Instance();
    // A setting that comes back empty is replaced by a default: here the start of an address for
    // the player to complete, below a placeholder name.
    this->address = app->GetGuardedSetting("IPAddr").AsCharPtr();
    if (this->address.IsEmpty())
    {
        this->address = "192.168.0.";
    }
    this->playerName = app->GetGuardedSetting("_Name_").AsCharPtr();
    if (this->playerName.IsEmpty())
    {
        this->playerName = "Name";
    }
}

GameState_Menu::~GameState_Menu()
{
    // Covers a state destroyed without being left; after a normal leave the player reference is
    // already invalid and the call does nothing.
    this->CloseVideo();
}

//------------------------------------------------------------------------------
//  Entering, leaving, frames
//------------------------------------------------------------------------------
void
GameState_Menu::OnStateEnter(const nString& prevState)
{
    // The object outlives a visit to the menu, so page letter and message flag are reset here and
    // not only in the constructor.
    this->menuPage = 'Y';
    this->messageShown = false;
    this->StopMusic();
    this->PlayMusic("StartMenu_Intro");
    // a match that ended before its battle may still be connected, or hosted
    GameClient::Instance()->LeaveMatch();
    // The level name has to be set before the base class enters the state, and the camera is set
    // up only afterwards, because its entity belongs to that start level.
    this->SetLevelName("startscreen_level");
    this->CreateWindows(TowerHud::GetGuiResourceName("start_menu"));
    Application::GameStateHandler::OnStateEnter(prevState);
    this->SetupMenuCamera();
    GameCursor::Instance()->Show(true);
    PostEffects::PostEffectsServer* postEffects = PostEffects::PostEffectsServer::Instance();
    postEffects->SetDepthOfField(DepthOfField);
    postEffects->SetComposePass(3);
}

void
GameState_Menu::OnStateLeave(const nString& nextState)
{
    this->DropLobbyEntries();
    this->SaveNameAndAddress();
    this->CloseVideo();
    if (this->joinWindow.isvalid())
    {
        this->CancelJoin();
    }
    // The list holds pointers to the two members, so the null assigned in the loop reaches the
    // members themselves and not copies.
    for (Ptr<UI::Window>* window : { &this->pageWindow, &this->overlayWindow })
    {
        if (window->isvalid() && (*window)->IsOpen())
        {
            (*window)->Close();
        }
        *window = nullptr;
    }
    this->messageShown = false;
    this->eventHandler = nullptr;
    // The bound elements came from the page window closed above, so no reference to them is kept
    // for the next visit.
    this->DropBindings();
    this->StopMusic();
    Application::GameStateHandler::OnStateLeave(nextState);
}

nString
GameState_Menu::OnFrame()
{
    if (this->joinWindow.isvalid())
    {
        this->PollJoin();
    }
    // a join waiting for its answer keeps the host's records queued for the lobby the answer opens
    if (!this->joinWindow.isvalid())
    {
        // The join window is tested a second time instead of using an else: if PollJoin has just
        // ended the join, messages are processed in this same frame.
        GameClient::Instance()->ProcessMessages();
    }
    if (this->menuMusic.isvalid() && !this->menuMusic->IsSoundPlaying())
    {
        // This one test both follows the intro with the theme and repeats the theme, since each
        // cue that has stopped playing is replaced by a fresh start of the theme.
        this->PlayMusic("StartMenu_Theme");
    }
    const nString next = this->HandlePage();
    if (next.IsValid())
    {
        // Leaving here skips the video refresh and the base frame, so the world does not run again
        // after a next state was chosen.
        return next;
    }
    this->RefreshVideo();
    return Application::GameStateHandler::OnFrame();
}

void
GameState_Menu::CreateWindows(const nString& resourceName)
{
    // Without the canvas resource neither page window nor event handler is made. HandlePage then
    // returns empty at once, and FindPageElement returns null.
    if (UI::Canvas::IsCanvasResource(resourceName))
    {
        this->pageWindow = UI::Window::Create();
        this->pageWindow->SetResource(resourceName);
        this->pageWindow->Open();
        this->eventHandler = MenuEventHandler::Create();
        this->pageWindow->SetEventHandler(this->eventHandler.get());
    }
    // The overlay gets no resource yet; the quit question and ShowMessage each set their own just
    // before opening it.
    this->overlayWindow = UI::Window::Create();
    if (this->eventHandler.isvalid())
    {
        this->overlayWindow->SetEventHandler(this->eventHandler.get());
    }
}

void
GameState_Menu::SetupMenuCamera()
{
    Game::Entity* camera = Managers::EntityManager::Instance()->GetEntityByAttr(
        Attr::Attribute(Attr::Name, "menu_maincamera"), true, false);
    if (!camera)
    {
        n_warning("Tarnhold::GameState_Menu::OnStateEnter(): no entity 'menu_maincamera' in the start level, "
                  "the camera stays\n");
        // The camera keeps its former transform, and the menu still works without the entity.
        return;
    }
    matrix44 transform = camera->GetMatrix44(Attr::Transform);
    // The target is one z-axis step from the camera's position: at (2, 5, 0) with a z axis of (0,
    // 0, 1) it is (2, 5, 1). Passing the world's up vector rebuilds the orientation without the
    // entity's roll.
    transform.LookAt(transform.GetPosition() + transform.GetZAxis(), vector3(0.0f, 1.0f, 0.0f));
    Graphics::Server::Instance()->GetCamera()->SetTransform(transform);
}

void
GameState_Menu::DropBindings()
{
    this->titleLabel = nullptr;
    this->addressEntry = nullptr;
    this->nameEntry = nullptr;
    this->startButton = nullptr;
    this->playersFrame = nullptr;
    this->level1Picture = nullptr;
    this->level2Picture = nullptr;
    this->levelInfo = nullptr;
    this->chatView = nullptr;
    this->chatEntry = nullptr;
    this->aaSamplesLabel = nullptr;
    this->musicSlider = nullptr;
    this->effectSlider = nullptr;
    this->widthEntry = nullptr;
    this->heightEntry = nullptr;
}

//------------------------------------------------------------------------------
//  Pages
//------------------------------------------------------------------------------
void
GameState_Menu::ShowPage(const nString& pageName)
{
    // CreateWindows must have made the page window. It is reused for each page: closed, given the
    // new resource and opened again. Elements found earlier belong to the old page, so callers
    // look theirs up after this call.
    n_assert(this->pageWindow.isvalid());
    if (this->pageWindow->IsOpen())
    {
        this->pageWindow->Close();
    }
    this->pageWindow->SetResource(TowerHud::GetGuiResourceName(pageName));
    this->pageWindow->Open();
    // The handler is set again after each reopening, as it is for the overlay, so the new page
    // reports to the same place.
    this->pageWindow->SetEventHandler(this->eventHandler.get());
}

nString
GameState_Menu::HandlePage()
{
    if (!this->eventHandler.isvalid())
    {
        return nString();
    }
    // The event is taken once per frame and passed down; a handler that asked for it again would
    // not get the same one.
    const nString event = this->eventHandler->TakeEvent();
    if (event == "PrintScr")
    {
        TakeScreenshot();
    }
    // while a join waits, the page takes no event: its window's "Cancel" or Escape gives it up
    if (this->joinWindow.isvalid())
    {
        if ((event == "Back") || (event == "ESC"))
        {
            // A waiting join is given up with the same two events that close a message, and the
            // page underneath sees neither of them.
            this->CancelJoin();
        }
        return nString();
    }
    // a message takes the events until it is closed
    if (this->messageShown)
    {
        return this->HandleMessage(event);
    }
    // Two letters may share a handler: credits and options both go to HandleOptionsPage, which
    // reads menuPage again to tell them apart.
    switch (this->menuPage)
    {
    case 'A':
        return this->HandleAudioOptionsPage(event);
    case 'C':
    case 'O':
        return this->HandleOptionsPage(event);
    case 'G':
        return this->HandleLobbyPage(event);
    case 'H':
        return this->HandleHowToPage(event);
    case 'M':
    case 'S':
        return this->HandleMainMenuPage(event);
    case 'Q':
        return this->HandleQuitPage(event);
    case 'V':
        return this->HandleVideoOptionsPage(event);
    case 'Y':
        // The title page is the one case that gets no event, because it reads keyboard and mouse
        // directly.
        return this->HandleTitlePage();
    default:
        n_assert2(false, "There is something wrong with m_cMenu!");
        return nString();
    }
}

UI::Element*
GameState_Menu::FindPageElement(const nString& name) const
{
    // Null stands for a missing window, a missing canvas or an unknown name alike, so callers test
    // the result before using it.
    if (!this->pageWindow.isvalid() || !this->pageWindow->GetCanvas())
    {
        return nullptr;
    }
    return this->pageWindow->GetCanvas()->FindChildElement(name);
}

void
GameState_Menu::SetClickThrough(UI::Element* element, bool clickThrough)
{
    if (element)
    {
        element->SetClickThrough(clickThrough);
    }
}

void
GameState_Menu::ShowMainMenu()
{
    this->levelNumber = 0;
    // The lobby's entries are dropped before ShowPage closes the page that is still open.
    this->DropLobbyEntries();
    this->ShowPage("main_menu_1");
    this->menuPage = 'M';
}

void
GameState_Menu::ShowOptionsPage()
{
    this->ShowPage("menu_options");
    this->menuPage = 'O';
}

/**
    The Escape key's character may arrive in another frame than its key-down
    (the key that skipped the splash among them), so it is never taken for
    a typed key.
*/
nString
GameState_Menu::HandleTitlePage()
{
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    const Util::String& typed = inputServer->GetDefaultKeyboard()->GetCharInput();
    bool keyTyped = false;
    for (IndexT i = 0; i < typed.Length(); i++)
    {
        // The loop collects over the whole input of the frame, so one accepted character is
        // enough: Escape alone leaves the flag false, Escape together with an 'a' sets it.
        keyTyped |= (typed[i] != '0') && (typed[i] != EscapeCharacter);
    }
    if (keyTyped || inputServer->GetDefaultMouse()->ButtonUp(Input2::MouseButton::LeftButton))
    {
        this->ShowMainMenu();
    }
    return nString();
}

nString
GameState_Menu::HandleMainMenuPage(const nString& event)
{
    if (event == "Options")
    {
        this->ShowOptionsPage();
    }
    else if (event == "HowTo")
    {
        this->ShowHowToPage(0);
        this->menuPage = 'H';
    }
    else if (event == "BackToMenu")
    {
        this->ShowMainMenu();
    }
    else if (event == "ESC")
    {
        this->ShowPage("start_menu");
        this->menuPage = 'Y';
    }
    else if (event == "Exit")
    {
        // The main page stays open under the question, so its Exit button is made click-through
        // here and HandleQuitPage must undo that when the player declines.
        SetClickThrough(this->FindPageElement("Exit"), true);
        this->overlayWindow->SetResource(TowerHud::GetGuiResourceName("confirmation_gui"));
        // the question takes every click while it is up, none reaches the menu under it
        this->overlayWindow->SetModal(true);
        this->overlayWindow->Open();
        this->overlayWindow->SetEventHandler(this->eventHandler.get());
        this->menuPage = 'Q';
    }
    else
    {
        // An event that none of the branches knows, the empty one included, is passed on to the
        // new-game handling.
        this->HandleNewGameEvent(event);
    }
    return nString();
}

nString
GameState_Menu::HandleQuitPage(const nString& event)
{
    if ((event == "BackToMenu") || (event == "ESC"))
    {
        SetClickThrough(this->FindPageElement("Exit"), false);
        this->overlayWindow->Close();
        // Setting the letter is enough to return, since the main page was never closed.
        this->menuPage = 'M';
    }
    else if (event == "Exit")
    {
        // This is the second "Exit": the first, on the main page, only opened the question. The
        // returned name leaves the menu, and OnStateLeave closes the overlay that is still open.
        return "Exit";
    }
    return nString();
}

nString
GameState_Menu::HandleMessage(const nString& event)
{
    if ((event == "Back") || (event == "ESC"))
    {
        this->overlayWindow->Close();
        // Clearing the flag lets HandlePage pass events to the page again, whose letter did not
        // change while the message was up.
        this->messageShown = false;
    }
    return nString();
}

void
GameState_Menu::ShowMessage(const nString& text)
{
    // There is a single overlay window, so whatever it shows is closed before its resource is
    // exchanged.
    if (this->overlayWindow->IsOpen())
    {
        this->overlayWindow->Close();
    }
    this->overlayWindow->SetResource(TowerHud::GetGuiResourceName("message_gui"));
    this->overlayWindow->SetModal(true);
    this->overlayWindow->Open();
    this->overlayWindow->SetEventHandler(this->eventHandler.get());
    UI::Canvas* canvas = this->overlayWindow->GetCanvas();
    UI::Element* label = canvas ? canvas->FindChildElement("Message") : nullptr;
    // The class is checked before the cast; if the label is missing or of another type, the
    // message opens without the text and can still be closed.
    if (label && label->IsA(UI::TextLabel::RTTI))
    {
        static_cast<UI::TextLabel*>(label)->SetText(text);
    }
    this->messageShown = true;
}

nString
GameState_Menu::HandleOptionsPage(const nString& event)
{
    if (event == "VideoOptions")
    {
        this->ShowVideoOptionsPage();
    }
    else if (event == "AudioOptions")
    {
        this->ShowAudioOptionsPage();
    }
    else if (event == "Credits")
    {
        this->ShowPage("menu_credits");
        this->menuPage = 'C';
    }
    else if ((event == "BackToMenu") || (event == "ESC"))
    {
        // Back goes up one level at a time: from credits to options, from options to the main
        // menu.
        if ('C' == this->menuPage)
        {
            this->ShowOptionsPage();
        }
        else
        {
            this->ShowMainMenu();
        }
    }
    return nString();
}

void
GameState_Menu::ShowVideoOptionsPage()
{
    this->ShowPage("menu_videooptions");
    // The page edits a copy of the server's mode. Nothing reaches the display before "Apply", and
    // opening the page again reads the current mode afresh.
    this->pendingDisplayMode = nGfxServer2::Instance()->GetDisplayMode();
    // The cast is not checked: a missing element stays null and is tested below, but an element of
    // this name has to be a text label.
    this->aaSamplesLabel = static_cast<UI::TextLabel*>(this->FindPageElement("AASamples"));
    if (this->aaSamplesLabel.isvalid())
    {
        this->aaSamplesLabel->SetText(nString::FromInt(this->pendingDisplayMode.GetAntiAliasSamples()));
    }
    this->titleLabel = this->FindPageElement("Resolution");
    this->widthEntry = static_cast<UI::TextEntry*>(this->FindPageElement("ResX"));
    this->heightEntry = static_cast<UI::TextEntry*>(this->FindPageElement("ResY"));
    // Width and height are filled only as a pair, the same condition under which
    // StoreDisplaySettings saves them.
    if (this->widthEntry.isvalid() && this->heightEntry.isvalid())
    {
        this->widthEntry->SetText(nString::FromInt(this->pendingDisplayMode.GetWidth()));
        this->heightEntry->SetText(nString::FromInt(this->pendingDisplayMode.GetHeight()));
    }
    UI::Element* fullScreen = this->FindPageElement("FullscreenCheck");
    if (fullScreen)
    {
        static_cast<UI::CheckButton*>(fullScreen)->SetChecked(nDisplayMode2::Fullscreen ==
                                                              this->pendingDisplayMode.GetType());
    }
    UI::Element* verticalSync = this->FindPageElement("VSyncCheck");
    if (verticalSync)
    {
        static_cast<UI::CheckButton*>(verticalSync)->SetChecked(this->pendingDisplayMode.GetVerticalSync());
    }
    this->menuPage = 'V';
}

void
GameState_Menu::ShowAudioOptionsPage()
{
    this->ShowPage("menu_audiooptions");
    this->musicSlider = static_cast<UI::Slider*>(this->FindPageElement("MusicVolumeSlider"));
    this->effectSlider = static_cast<UI::Slider*>(this->FindPageElement("EffectVolumeSlider"));
    nAudioServer3* audioServer = nAudioServer3::Instance();
    UI::Element* muteCheck = this->FindPageElement("MuteCheck");
    if (muteCheck)
    {
        static_cast<UI::CheckButton*>(muteCheck)->SetChecked(audioServer->IsMuted());
    }
    if (this->musicSlider.isvalid() && this->effectSlider.isvalid())
    {
        // Category 1 belongs to the music slider and category 0 to the effects slider; exchanging
        // them would show each volume on the wrong control.
        InGameMenuPages::SetSliderFraction(this->musicSlider.get(), audioServer->GetKeptCategoryVolume(1));
        InGameMenuPages::SetSliderFraction(this->effectSlider.get(), audioServer->GetKeptCategoryVolume(0));
    }
    this->menuPage = 'A';
}

nString
GameState_Menu::HandleVideoOptionsPage(const nString& event)
{
    // A reference, so the changes below stay in pendingDisplayMode between frames until they are
    // applied.
    nDisplayMode2& mode = this->pendingDisplayMode;
    if (event == "VSyncCheck")
    {
        mode.SetVerticalSync(!mode.GetVerticalSync());
    }
    else if ((event == "AARight") || (event == "AALeft"))
    {
        InGameMenuPages::StepAntiAlias(mode, event == "AARight");
        if (this->aaSamplesLabel.isvalid())
        {
            // The label shows the count read back from the mode after the step, not a number kept
            // separately.
            this->aaSamplesLabel->SetText(nString::FromInt(mode.GetAntiAliasSamples()));
        }
    }
    else if (event == "FullscreenCheck")
    {
        InGameMenuPages::ToggleFullscreen(mode);
    }
    else if (event == "Apply")
    {
        this->ApplyDisplayMode();
    }
    else if ((event == "Back") || (event == "ESC"))
    {
        // Going back without "Apply" drops the changes, because ShowVideoOptionsPage overwrites
        // the pending mode next time.
        this->ShowOptionsPage();
    }
    return nString();
}

void
GameState_Menu::ApplyDisplayMode()
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    // A copy taken while the old display is still open; it is what the failure branch returns to.
    const nDisplayMode2 previousMode = gfxServer->GetDisplayMode();
    // The display is closed before its mode changes and reopened afterwards, so the new mode takes
    // effect with OpenDisplay.
    gfxServer->CloseDisplay();
    gfxServer->SetDisplayMode(this->pendingDisplayMode);
    this->StoreDisplaySettings(this->pendingDisplayMode, true);
    if (!gfxServer->OpenDisplay())
    {
        n_warning("Tarnhold::GameState_Menu: the display does not open in the new mode, the previous mode returns\n");
        gfxServer->SetDisplayMode(previousMode);
        this->StoreDisplaySettings(previousMode, false);
        gfxServer->OpenDisplay();
    }
}

void
GameState_Menu::StoreDisplaySettings(const nDisplayMode2& mode, bool withSize)
{
    TarnholdApp* app = TarnholdApp::Instance();
    app->SetSetting("AASmpl", nString::FromInt(mode.GetAntiAliasSamples()).Get());
    // Switches are stored as the texts "1" and "0", as vertical sync is below.
    app->SetSetting("FullSc", (nDisplayMode2::Fullscreen == mode.GetType()) ? "1" : "0");
    // The size is saved as the text of the two entry fields, and only if the caller asks for it
    // and both fields exist.
    if (withSize && this->widthEntry.isvalid() && this->heightEntry.isvalid())
    {
        app->SetSetting("ResolX", this->widthEntry->GetText().Get());
        app->SetSetting("ResolY", this->heightEntry->GetText().Get());
    }
    app->SetSetting("VeSync", mode.GetVerticalSync() ? "1" : "0");
}

nString
GameState_Menu::HandleAudioOptionsPage(const nString& event)
{
    // Runs each frame the page is up, event or not, so moving a slider takes effect while it is
    // dragged. Either pointer may be null if the page lacks that slider.
    InGameMenuPages::ApplyVolumes(this->musicSlider.GetRaw(), this->effectSlider.GetRaw());
    if (event == "Mute")
    {
        InGameMenuPages::ToggleMute();
    }
    else if ((event == "Back") || (event == "ESC"))
    {
        // Settings are written once on the way back, and before ShowOptionsPage closes the page
        // that owns the sliders.
        InGameMenuPages::StoreAudioSettings(this->musicSlider.GetRaw(), this->effectSlider.GetRaw());
        this->ShowOptionsPage();
    }
    return nString();
}

void
GameState_Menu::ShowHowToPage(int page)
{
    this->howToPage = page;
    // The number picks both resources: page 2 loads "menu_howto2" and plays "howto_2.ogv". The
    // page must be shown first, because PlayVideo looks for its element on the page now open.
    this->ShowPage("menu_howto" + nString::FromInt(page));
    this->PlayVideo("Video", "howto_" + nString::FromInt(page) + ".ogv");
}

nString
GameState_Menu::HandleHowToPage(const nString& event)
{
    if (event == "Previous")
    {
        this->ShowHowToPage(this->howToPage - 1);
    }
    else if (event == "Next")
    {
        this->ShowHowToPage(this->howToPage + 1);
    }
    else if ((event == "BackToMenu") || (event == "ESC"))
    {
        // The player is closed before the page whose texture it draws into is replaced.
        this->CloseVideo();
        this->ShowPage("main_menu_1");
        this->menuPage = 'M';
        this->howToPage = 0;
    }
    return nString();
}

//------------------------------------------------------------------------------
//  Music and video
//------------------------------------------------------------------------------
void
GameState_Menu::PlayMusic(const nString& cueName)
{
    Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
    // the replaced music leaves the audio server, so restarts do not pile entities up there
    if (this->menuMusic.isvalid() && (InvalidIndex != audioServer->GetAudioEntities().FindIndex(this->menuMusic)))
    {
        // Only an entity still in the server's list is removed; menuMusic may hold one that is no
        // longer there.
        audioServer->RemoveAudioEntity(this->menuMusic.get());
    }
    this->menuMusic = audioServer->CreateAudioEntity();
    // Cue and ambient flag are set before the entity is attached and updated. If it is not playing
    // by the next check, OnFrame takes it for finished and starts the theme.
    this->menuMusic->SetResourceName(cueName);
    this->menuMusic->SetAmbient(true);
    audioServer->AttachAudioEntity(this->menuMusic.get());
    this->menuMusic->UpdateSound();
}

void
GameState_Menu::StopMusic()
{
    if (this->menuMusic.isvalid())
    {
        // The stopped entity stays in menuMusic and in the server's list until PlayMusic replaces
        // it.
        this->menuMusic->Stop();
    }
}

void
GameState_Menu::PlayVideo(const nString& elementName, const nString& fileName)
{
    UI::Element* element = this->FindPageElement(elementName);
    if (!element)
    {
        // Without the element there is no texture to draw into, so no player is created.
        return;
    }
    // The old player goes first, since the new one is created under the same name and the member
    // refers to just one.
    this->CloseVideo();
    nVideoPlayer* player = nVideoServer::Instance()->NewVideoPlayer("howto");
    this->refVideoPlayer = player;
    player->SetRenderToTexture(true);
    player->SetFilename("export:videos/" + fileName);
    // The video draws into the texture the element already shows: the last DiffMap0 found under
    // its graphics node. Target, file and texture are set before the player opens.
    player->SetTexture(LastShaderTexture(element->GetGfxNode(), nShaderState::DiffMap0,
                                         nKernelServer::Instance()->FindClass("nabstractshadernode")));
    player->Open();
}

void
GameState_Menu::CloseVideo()
{
    if (this->refVideoPlayer.isvalid())
    {
        // The pointer is kept locally and the member invalidated first, so GetVideoPlayer already
        // answers null while the player is being deleted.
        nVideoPlayer* player = this->refVideoPlayer.get();
        this->refVideoPlayer.invalidate();
        // The destructor also comes through here, possibly after the video server is gone, so the
        // instance is checked before use.
        if (nVideoServer::HasInstance())
        {
            nVideoServer::Instance()->DeleteVideoPlayer(player);
        }
        player->Release();
    }
}

nVideoPlayer*
GameState_Menu::GetVideoPlayer() const
{
    return this->refVideoPlayer.isvalid() ? this->refVideoPlayer.get() : nullptr;
}

void
GameState_Menu::RefreshVideo()
{
    UI::Element* video = this->FindPageElement("Video");
    if (video)
    {
        // New video frames change only the texture, and the menu is drawn on activity only, so the
        // element is marked each frame to have it redrawn.
        video->MarkDirty();
    }
}
} // namespace Tarnhold
