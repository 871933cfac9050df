/*
 * Makes the scene for a SceneId and disposes of it when it is handed back. Create allocates a new
 * object for each id it knows except Game, for which it lends the story scene that the game object
 * owns; an unknown id gives null. Destroy tells the two kinds apart by address, so m_pAdvScene
 * must not change while the story scene is lent out.
 */
#include "game/app/scene_factory.h"

#include "game/app/game_app.h"
#include "game/menus/config/config_scene.h"
#include "game/menus/gallery/extra_scene.h"
#include "game/menus/music/sound_view_scene.h"
#include "game/menus/save/save_load_scene.h"
#include "game/menus/scene_change.h"
#include "game/menus/title/boot_scene.h"
#include "game/menus/title/logo_scenes.h"
#include "game/menus/title/movie_scene.h"
#include "game/menus/title/start_scene.h"
#include "game/menus/title/title_scene.h"
#include "game/story/adv_scene.h"

namespace miravune {

CSceneBase* CSceneFactory::Create(int sceneId) {
    switch (sceneId) {
        case SceneId::Boot: return new CBootScene(m_App);
        case SceneId::LogoA: return new CLogoAScene(m_App);
        case SceneId::LogoB: return new CLogoBScene(m_App);
        case SceneId::Movie: return new CMovieScene(m_App);
        case SceneId::Start: return new CStartScene(m_App);
        case SceneId::Title: return new CTitleScene(m_App);
        case SceneId::GameStart: return new CGameStartScene(m_App);
        case SceneId::PictureGallery: return new CExtraScene(m_App, GalleryMode::Pictures);
        case SceneId::ReplayGallery: return new CExtraScene(m_App, GalleryMode::Replays);
        case SceneId::AnimationGallery: return new CExtraScene(m_App, GalleryMode::Animations);
        // Each of these pairs shares a class, and the last argument tells whether the scene was
        // opened from the title.
        case SceneId::LoadFromTitle:
        case SceneId::LoadInGame: return new CSaveLoadScene(m_App, true, sceneId == SceneId::LoadFromTitle);
        case SceneId::SaveFromTitle:
        case SceneId::SaveInGame: return new CSaveLoadScene(m_App, false, sceneId == SceneId::SaveFromTitle);
        case SceneId::SoundGallery: return new CSoundViewScene(m_App);
        case SceneId::ConfigFromTitle:
        case SceneId::ConfigInGame: return new CConfigScene(m_App, sceneId == SceneId::ConfigFromTitle);
        case SceneId::GameCall: return new CGameCallScene(m_App);
        case SceneId::GameCallKeep: return new CGameCallKeepScene(m_App);
        case SceneId::Game: return m_App.m_pAdvScene.get();
        case SceneId::Restart: return new CRestartScene(m_App);
        default: return nullptr;
    }
}

void CSceneFactory::Destroy(CSceneBase* scene) {
    // Deleting the story scene here would leave m_pAdvScene dangling, and its unique_ptr would
    // delete it a second time.
    if (scene != m_App.m_pAdvScene.get()) delete scene;
}

}  // namespace miravune
